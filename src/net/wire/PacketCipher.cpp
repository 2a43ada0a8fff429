#include "net/wire/PacketCipher.h"

// The direct RC4 calls work without OpenSSL's legacy provider being installed.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rc4.h>

#include <cstdint>
#include <cstring>

#include "net/wire/BlockCompressionCodec.h"
#include "net/wire/TarvelPacket.h"

namespace tarvel {
namespace {

constexpr std::size_t kZeroBytes = 16;
constexpr std::size_t kPrefixSize = kZeroBytes + sizeof(std::uint32_t);
// No honest package shrinks this much; a larger claim is refused before memory is taken for it.
constexpr std::uint64_t kMaxRatio = 100;

}  // namespace

std::optional<std::string> EncryptPacket(std::string_view key, std::string_view package) {
    if (key.empty()) return std::nullopt;

    BlockCompressionCodecSnappy codec;
    std::size_t length = codec.worstCaseLength(package.size());
    std::string content(kPrefixSize + length, '\0');
    if (codec.Deflate(package, content.data() + kPrefixSize, &length) != codec.kDone) return std::nullopt;

    const auto plainLength = static_cast<std::uint32_t>(package.size());
    std::memcpy(content.data() + kZeroBytes, &plainLength, sizeof plainLength);
    applyRc4(key, content.data() + kPrefixSize, length);
    content.resize(kPrefixSize + length);
    return content;
}

std::optional<std::string> DecryptPacket(std::string_view key, std::string_view content) {
    if (key.empty() || !isEnciphered(content)) return std::nullopt;

    std::uint32_t plainLength = 0;
    std::memcpy(&plainLength, content.data() + kZeroBytes, sizeof plainLength);
    if (plainLength > kMaxPackageSize || plainLength > kMaxRatio * content.size()) return std::nullopt;

    std::string compressed(content.substr(kPrefixSize));
    applyRc4(key, compressed.data(), compressed.size());
    // The bounds still let 20 kB of content claim 2 MB. The block states its own length, and only a block that decodes
    // whole to the stated plain length gets its buffer.
    if (BlockCompressionCodecSnappy::inflatedLength(compressed) != plainLength) return std::nullopt;

    BlockCompressionCodecSnappy codec;
    std::string package(plainLength, '\0');
    std::size_t length = package.size();
    if (codec.Inflate(compressed, package.data(), &length) != codec.kDone || length != plainLength) return std::nullopt;
    return package;
}

bool isEnciphered(std::string_view content) {
    return content.size() >= kPrefixSize && content.substr(0, kZeroBytes).find_first_not_of('\0') == content.npos;
}

std::optional<std::string> openContent(std::string_view key, std::string_view content) {
    return isEnciphered(content) ? DecryptPacket(key, content) : std::string(content);
}

void applyRc4(std::string_view key, char* data, std::size_t length) {
    RC4_KEY state;
    RC4_set_key(&state, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(key.data()));
    auto* bytes = reinterpret_cast<unsigned char*>(data);
    RC4(&state, length, bytes, bytes);
}

}  // namespace tarvel
