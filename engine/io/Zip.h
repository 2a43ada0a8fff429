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

}  // namespace engine::zip
