#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace sandbox {

// Whether a search for `query` finds that name: any part of it, in either case.
inline bool nameMatches(std::string_view name, std::string_view query) {
    const auto lower = [](unsigned char byte) { return std::tolower(byte); };
    return !std::ranges::search(name, query, {}, lower, lower).empty();
}

}  // namespace sandbox
