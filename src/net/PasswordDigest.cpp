/*
 * HexDigest receives the eight bytes of a 64-bit hash of the password, in memory order, not its
 * text.
 */
#include "net/PasswordDigest.h"

#include "base/Deployment.h"
#include "net/wire/MD5.h"

std::string passwordDigest(std::string_view password) {
    const std::uint64_t hash = common::MD5::GetHash64(password);
    return common::MD5::HexDigest(&hash, sizeof hash);
}

std::string defaultPasswordDigest() {
    return passwordDigest(deployment().defaultAccountPassword);
}
