/*
 * Draws random values from OpenSSL's generator and digests passwords, and throws when either
 * fails.
 */
#include "sandbox/core/Secrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <stdexcept>

#include "net/wire/Hex.h"

namespace sandbox::secrets {

std::string bytes(std::size_t count) {
    std::string result(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(result.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system has no random bytes to give");
    }
    return result;
}

std::string hex(std::size_t byteCount) {
    return HexEncodeString(bytes(byteCount).data(), byteCount);
}

std::uint64_t checkCode() {
    std::uint64_t code;
    // The temporary string lives until the end of this statement, so its data can still be copied.
    std::memcpy(&code, bytes(sizeof code).data(), sizeof code);
    // The shift clears the top bit and the OR sets the lowest, so a draw of 0 gives 1.
    return code >> 1 | 1;
}

std::string digest(const std::string& password, const std::string& salt) {
    // Digests already stored match only while the rounds, hash and length stay the same.
    constexpr int rounds = 50'000;
    unsigned char result[32];
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                           EVP_sha256(), sizeof result, result)) {
        throw std::runtime_error("cannot digest a password");
    }
    return HexEncodeString(result, sizeof result);
}

}  // namespace sandbox::secrets
