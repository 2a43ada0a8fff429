#include "engine/io/Zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "engine/io/Files.h"

namespace engine::zip {
namespace {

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

}  // namespace

Result unpack(std::string_view bytes, const std::string& folder) {
    const Archive archive = open(bytes);
    const auto contents = archive ? readAll(archive.get(), bytes.size()) : std::nullopt;
    if (!contents) return Result::BadArchive;

    for (const auto& [name, data] : *contents) {
        if (!files::writeAtomically(folder + "/" + name, data, files::Access::OwnerOnly)) return Result::CannotWrite;
    }
    return Result::Done;
}

}  // namespace engine::zip
