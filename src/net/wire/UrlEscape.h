#pragma once

#include <string>
#include <string_view>

namespace tarvel {

// Letters, digits and "-._~" stay; every other byte becomes "%XX".
std::string urlEscape(std::string_view bytes);
// Each "%XX" becomes one byte; everything else, '+' included, stays.
std::string urlUnescape(std::string_view text);

}  // namespace tarvel
