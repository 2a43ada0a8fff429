#pragma once

#include <string>
#include <string_view>

// The form in which a password travels and is stored: 32 lower-case hex digits. It opens the account just as the
// password does, so never log it.
std::string passwordDigest(std::string_view password);

// That of an account whose player has not chosen one.
std::string defaultPasswordDigest();
