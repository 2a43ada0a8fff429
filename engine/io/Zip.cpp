#include "engine/io/Zip.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine::zip {
namespace {

namespace fs = std::filesystem;

constexpr zip_uint64_t kMaxUnpackedBytes = 512 << 20;
// Deflate turns one byte into 1032 at the most: an archive whose entries claim more than that many times its own size
// is damaged, and is refused before they are read.
constexpr zip_uint64_t kMostInflation = 1032;
// An entry's bytes grow by this much at a time, with what it holds and not with what it claims.
constexpr zip_uint64_t kPieceSize = 64 << 10;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Contents = std::map<std::string, std::string>;

Archive open(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive) zip_source_free(source);
    return archive;
}

bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

std::optional<std::string> readEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) return std::nullopt;

    // Reads a byte past the size that the entry states, so that the read meets the end, where the checksum is tested.
    std::string bytes;
    for (zip_int64_t got = 1; got > 0 && bytes.size() <= entry.size;) {
        const std::size_t had = bytes.size();
        bytes.resize(had + std::min(kPieceSize, entry.size + 1 - had));
        got = zip_fread(file.get(), bytes.data() + had, bytes.size() - had);
        bytes.resize(had + std::max<zip_int64_t>(got, 0));
        if (got < 0) return std::nullopt;
    }
    return bytes.size() == entry.size ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<Contents> readAll(zip_t* archive, std::size_t archiveSize) {
    Contents contents;
    zip_uint64_t room = std::min(kMaxUnpackedBytes, kMostInflation * archiveSize);
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive, index, 0, &entry) != 0 || entry.size > room) return std::nullopt;
        if (!files::staysInFolder(entry.name) || isLink(archive, entry.index)) return std::nullopt;
        if (std::string_view(entry.name).ends_with('/')) continue;

        auto bytes = readEntry(archive, entry);
        if (!bytes) return std::nullopt;
        room -= entry.size;
        contents[entry.name] = std::move(*bytes);
    }
    return contents;
}

// Where the next version is made, beside the installed one.
fs::path stagingOf(const fs::path& installed) {
    return installed.string() + ".new";
}

fs::path steppedAsideOf(const fs::path& installed) {
    return installed.string() + ".old";
}

fs::path normalFolder(const std::string& folder) {
    std::string path = fs::path(folder).lexically_normal().string();
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

// Linked where it can be: nobody writes a file of the folder in place, each is replaced whole.
bool carryOver(const fs::path& installed, const fs::path& staging) {
    std::error_code error;
    if (!fs::is_directory(installed, error)) return !fs::exists(installed, error);
    for (fs::recursive_directory_iterator entry(installed, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path copy = staging / fs::relative(entry->path(), installed, error);
        if (error) return false;
        if (entry->is_directory(error)) {
            fs::create_directory(copy, error);
        } else if (entry->is_regular_file(error) && !entry->is_symlink(error) &&
                   entry->path().filename().string().find(files::kSetAsideEnding) == std::string::npos) {
            fs::create_hard_link(entry->path(), copy, error);
            if (error) {
                const auto bytes = files::read(entry->path());
                error.clear();
                if (!bytes || !files::writeAtomically(copy, *bytes, files::Access::OwnerOnly)) return false;
            }
        }
    }
    return !error;
}

bool syncFolders(const fs::path& top) {
    std::error_code error;
    bool synced = files::syncFolder(top);
    for (fs::recursive_directory_iterator entry(top, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_directory(error)) synced = files::syncFolder(entry->path()) && synced;
    }
    return synced && !error;
}

// One rename: a crash leaves the old version or the new, and never a mix. Where the file system cannot exchange two
// folders, the old one steps aside first, and a crash between the two renames leaves the game's own files in use.
bool swap(const fs::path& staging, const fs::path& installed) {
    std::error_code error;
    bool exchanged = !fs::exists(installed, error)
                         ? ::rename(staging.c_str(), installed.c_str()) == 0
                         : ::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, installed.c_str(), RENAME_EXCHANGE) == 0;
    if (!exchanged && errno == EINVAL) {
        const fs::path old = steppedAsideOf(installed);
        fs::remove_all(old, error);
        exchanged = ::rename(installed.c_str(), old.c_str()) == 0;
        if (exchanged && ::rename(staging.c_str(), installed.c_str()) != 0) {
            ::rename(old.c_str(), installed.c_str());
            exchanged = false;
        }
        // Left beside the new version, the old one could be put back at a later start over a sound state.
        if (exchanged && (fs::rename(old, staging, error), error)) {
            log::warn("Cannot move the earlier version {} away: {}", old.string(), error.message());
            fs::remove_all(old, error);
        }
    }
    return exchanged && files::syncFolder(installed.parent_path());
}

}  // namespace

Result unpack(std::string_view bytes, const std::string& folder, const std::map<std::string, std::string>& alongside) {
    const Archive archive = open(bytes);
    auto contents = archive ? readAll(archive.get(), bytes.size()) : std::nullopt;
    if (!contents) return Result::BadArchive;
    for (const auto& [name, data] : alongside) (*contents)[name] = data;

    const fs::path installed = normalFolder(folder);
    const fs::path staging = stagingOf(installed);
    takeBack(installed);
    std::error_code error;
    fs::remove_all(staging, error);  // what an update that was cut short left
    bool made = fs::create_directories(staging, error) && ::chmod(staging.c_str(), S_IRWXU) == 0 &&
                carryOver(installed, staging);
    for (auto entry = contents->begin(); made && entry != contents->end(); ++entry) {
        made = files::writeAtomically(staging / entry->first, entry->second, files::Access::OwnerOnly);
    }
    made = made && syncFolders(staging) && swap(staging, installed);
    if (!made) log::warn("Cannot install the update in {}: it stays as it was", installed.string());

    fs::remove_all(staging, error);  // the new version that failed, or the old one
    return made ? Result::Done : Result::CannotWrite;
}

void takeBack(const std::string& folder) {
    const fs::path installed = normalFolder(folder);
    const fs::path old = steppedAsideOf(installed);
    std::error_code error;
    if (!fs::is_directory(old, error)) return;
    // A whole version in place: the one stepped aside is older, left by a crash after the switch, and never comes back.
    const bool whole = fs::exists(installed, error) && !fs::is_empty(installed, error);
    if (error) return;
    if (whole) {
        fs::remove_all(old, error);
        if (error) log::warn("Cannot remove the earlier version {}: {}", old.string(), error.message());
        return;
    }
    // Missing, or an empty folder made for the update before the installed version came back.
    fs::remove(installed, error);
    if (error) return;
    if (::rename(old.c_str(), installed.c_str()) != 0) {
        return log::warn("Cannot put the installed version {} back in {}: {}", old.string(), installed.string(),
                         std::strerror(errno));
    }
    files::syncFolder(installed.parent_path());
    log::info("The installed version in {} had been stepped aside by an update that did not end: it is put back",
              installed.string());
}

}  // namespace engine::zip
