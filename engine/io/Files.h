#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The file layer. A name is either relative, and then looked for under each search path in turn, or a full path.
/// A name with a ".." part could leave its folder and is refused. Safe to call from any thread.
namespace engine::files {

/// The folder that holds "res/". It is searched last, and relative search paths start from it.
void setResourceRoot(const std::string& folder);
std::string resourceRoot();

std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> folders);
void addSearchPath(const std::string& folder);
void addSearchPathFirst(const std::string& folder);
/// Found files are remembered; changing the search paths or writing a file forgets them, and so does this.
void forgetResolvedPaths();

/// Where the game may write, ending in '/'; made on first use. By default "tarvel/" in the XDG data folder.
std::string writablePath();
void setWritablePath(const std::string& folder);

/// True for a relative name that stays inside the folder that it is joined to. Check names from outside with it.
bool staysInFolder(std::string_view name);

/// The full path of an existing file, or empty. Logs nothing for a missing file.
std::string resolve(const std::string& name);
bool exists(const std::string& name);
/// The whole file; warns, naming it, when it cannot be read.
std::optional<std::string> read(const std::string& name);

enum class Access { Everyone, OwnerOnly };

/// Replaces the file in one step, making its folder if need be: a crash or a power cut leaves the old content or the
/// new. The bytes reach the disk before the rename, and the rename before this returns.
bool writeAtomically(const std::string& fullPath, std::string_view bytes, Access access = Access::Everyone);
/// Makes what was renamed or made in the folder outlast a power cut.
bool syncFolder(const std::string& folder);

/// What a damaged file is renamed to: its name and this, then a number if that is taken.
constexpr std::string_view kSetAsideEnding = ".damaged";
/// Renames a damaged file out of the way, never over another, and returns its new path; empty when it cannot.
std::string setAside(const std::string& fullPath);
/// For a file that turns out damaged, when the one that the name finds was downloaded to the writable path: sets it
/// aside with a warning that names it, so that the next look finds the game's own copy, and says true. A file that
/// came with the game stays where it is.
bool setAsideDownload(const std::string& name, std::string_view what);

/// "a/b/c.png" gives "a/b/"; a bare name gives "".
std::string folderOf(std::string_view name);
/// ("a/b.plist", ".png") gives "a/b.png".
std::string withExtension(std::string_view name, std::string_view extension);

}  // namespace engine::files
