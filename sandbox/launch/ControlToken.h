#pragma once

#include <cstddef>
#include <cstdio>
#include <random>
#include <string>

namespace sandbox {

// Test controls can replace what the game downloads and runs, so the HTTP port takes one only with the token that
// its server was started with. Whoever starts the server chooses the token and hands it over in the environment;
// a page in a browser cannot know it, even one whose host name has been pointed at this machine.
inline constexpr const char* controlTokenVariable = "TARVEL_CONTROL_TOKEN";
inline constexpr const char* controlTokenHeader = "X-Control-Token";

// 128 random bits, as hex: 32 digits. A handed token must be as long as that.
inline constexpr std::size_t shortestControlToken = 32;
inline std::string newControlToken() {
    std::random_device device;
    std::string token;
    for (int word = 0; word < 4; ++word) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(device()));
        token += hex;
    }
    return token;
}

}  // namespace sandbox
