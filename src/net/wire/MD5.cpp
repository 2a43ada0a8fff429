/*
 * Implements MD5 with OpenSSL for the CryptoHashBase front, whose Init, Update and Final land in
 * the Do methods here. The constructor already initialises the state, so Update may follow at
 * once. One-shot digests use a local object and share no state.
 */
#include "net/wire/MD5.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include <cinttypes>
#include <cstdio>

namespace common {
namespace {

// The largest 64-bit value has 20 decimal or 16 hexadecimal digits; each size adds one for the
// terminator.
constexpr std::size_t kDecimalBufferSize = 21;
constexpr std::size_t kHexBufferSize = 17;

}  // namespace

MD5::MD5() : m_state(std::make_unique<MD5_CTX>()) {
    DoInit();
}

// Defined here because the header only declares the state's type, and unique_ptr needs it complete
// to delete it.
MD5::~MD5() = default;

void MD5::DoDigest(const void* data, std::size_t length, void* digest) {
    MD5 md5;
    md5.Update(data, length);
    md5.Final(digest);
}

std::size_t MD5::Hash64String(std::string_view text, char* buffer) {
    return std::snprintf(buffer, kDecimalBufferSize, "%" PRIu64, GetHash64(text));
}

std::string MD5::GetHash64String(std::string_view text) {
    return std::to_string(GetHash64(text));
}

std::size_t MD5::Hash64HexString(std::string_view text, char* buffer) {
    return std::snprintf(buffer, kHexBufferSize, "%" PRIx64, GetHash64(text));
}

std::string MD5::GetHash64HexString(std::string_view text) {
    char buffer[kHexBufferSize];
    return {buffer, Hash64HexString(text, buffer)};
}

void MD5::DoInit() {
    MD5_Init(m_state.get());
}

void MD5::DoUpdate(const void* data, std::size_t length) {
    MD5_Update(m_state.get(), data, length);
}

void MD5::DoFinal(void* digest) {
    MD5_Final(static_cast<unsigned char*>(digest), m_state.get());
}

}  // namespace common
