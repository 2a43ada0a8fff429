#pragma once

#include <string>
#include <string_view>

namespace engine::zip {

enum class Result { Done, BadArchive, CannotWrite };

/// Unpacks an archive from memory into a folder. One that is damaged, too large, or holds a link or a name that
/// leaves the folder is refused whole, before anything is written.
Result unpack(std::string_view archive, const std::string& folder);

}  // namespace engine::zip
