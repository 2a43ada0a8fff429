#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine::zip {

enum class Result { Done, BadArchive, CannotWrite };

/// Unpacks an archive from memory over a folder, with the `alongside` files (name to bytes) after its own, and
/// switches the folder whole. One that is damaged, too large, or holds a link or a name that leaves the folder is
/// refused whole, before anything is written.
/// The new version is made beside the folder, as a copy of it without what was set aside, each file reaching the disk,
/// and then takes the folder's place in one rename. Whatever fails on the way, the folder stays as it was.
Result unpack(std::string_view archive, const std::string& folder,
              const std::map<std::string, std::string>& alongside = {});

/// Where the file system cannot exchange two folders, an update steps the installed version aside as `folder.old`
/// before it renames the new one in; a crash or a failing rename between the two leaves no folder. Puts the old one
/// back then, so that neither version is thrown away for it; an empty folder counts as none. Beside a version in
/// place, the one stepped aside is older and is removed. Before the folder is read or made.
void takeBack(const std::string& folder);

}  // namespace engine::zip
