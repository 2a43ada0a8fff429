#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

/// The characters of a UTF-8 text; each damaged sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace engine::ui
