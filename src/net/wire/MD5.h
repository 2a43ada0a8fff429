#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "net/wire/Hex.h"

struct MD5state_st;

namespace common {

// The front of a 16-byte digest. The "64-bit hash" is the digest's first eight bytes, read little-endian.
template <class Digester>
class CryptoHashBase {
public:
    static constexpr std::size_t kDigestSize = 16;

    void Init() { self().DoInit(); }
    void Update(const void* data, std::size_t length) { self().DoUpdate(data, length); }
    void Final(void* digest) { self().DoFinal(digest); }

    // `digest` has room for 16 bytes: an array of chars or of two 64-bit words, say.
    static void Digest(const void* data, std::size_t length, void* digest) { Digester::DoDigest(data, length, digest); }

    template <std::integral T>
    static T DigestToInteger(const void* data, std::size_t length) {
        unsigned char digest[kDigestSize];
        Digest(data, length, digest);
        T value;
        std::memcpy(&value, digest, sizeof value);
        return value;
    }

    static std::uint64_t Digest64(const void* data, std::size_t length) {
        return DigestToInteger<std::uint64_t>(data, length);
    }
    static std::uint64_t Digest64(std::string_view text) { return Digest64(text.data(), text.size()); }

    static std::string HexDigest(const void* data, std::size_t length) {
        unsigned char digest[kDigestSize];
        Digest(data, length, digest);
        return HexEncodeString(digest, sizeof digest);
    }

private:
    Digester& self() { return static_cast<Digester&>(*this); }
};

class MD5 : public CryptoHashBase<MD5> {
public:
    MD5();
    ~MD5();

    static void DoDigest(const void* data, std::size_t length, void* digest);

    static void Hash(const void* data, std::size_t length, void* digest) { DoDigest(data, length, digest); }
    static void Hash(std::string_view text, void* digest) { DoDigest(text.data(), text.size(), digest); }

    template <std::integral T>
    static void Hash64(const void* data, std::size_t length, T* value) {
        *value = DigestToInteger<T>(data, length);
    }
    template <std::integral T>
    static void Hash64(std::string_view text, T* value) {
        Hash64(text.data(), text.size(), value);
    }
    static std::uint64_t GetHash64(const void* data, std::size_t length) { return Digest64(data, length); }
    static std::uint64_t GetHash64(std::string_view text) { return Digest64(text); }

    // The hash in decimal; `buffer` holds 21 bytes. Returns the length written.
    static std::size_t Hash64String(std::string_view text, char* buffer);
    static std::string GetHash64String(std::string_view text);
    // The hash in lower-case hexadecimal without leading zeros; `buffer` holds 17 bytes.
    static std::size_t Hash64HexString(std::string_view text, char* buffer);
    static std::string GetHash64HexString(std::string_view text);

private:
    friend CryptoHashBase;

    void DoInit();
    void DoUpdate(const void* data, std::size_t length);
    void DoFinal(void* digest);

    std::unique_ptr<MD5state_st> m_state;
};

}  // namespace common
