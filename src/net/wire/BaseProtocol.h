#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// What the package writer and reader share. A package is an 18-byte header, optional reserved bytes, then items: a
// 16-bit key, a type byte, a 32-bit length for byte strings only, and the value.

static_assert(std::endian::native == std::endian::little, "host order on the wire means little-endian");

enum BaseProtocolOpt : std::uint32_t {
    kOptNetworkOrder = 1,  // keys, lengths and numbers of the items are big-endian
    kOptCheckByte = 2,     // the writer fills in the top byte of the options
};

enum class ItemValueType : std::uint8_t { Bits8, Bits16, Bits32, Bits64, Bytes };

// The keys that the game uses.
namespace PackageKey {
constexpr std::uint16_t Command = 100;
constexpr std::uint16_t ResultCode = 101;
constexpr std::uint16_t RequestText = 102;  // also the text of what the server forwards
constexpr std::uint16_t AnswerText = 103;
constexpr std::uint16_t ServerTime = 104;
}  // namespace PackageKey

constexpr std::uint32_t kPackageHeaderSize = 18;
constexpr std::uint32_t kNumberItemHeadSize = 3;
constexpr std::uint32_t kBytesItemHeadSize = 7;

// Big-endian on the wire, whatever the options say.
struct [[gnu::packed]] BaseProtocolHeader {
    static constexpr std::uint8_t kVersion = 1;
    static constexpr int kCheckByteShift = 24;

    std::uint32_t totalLength = kPackageHeaderSize;
    std::uint8_t version = kVersion;
    std::uint8_t marker = 10;
    std::uint32_t options = kOptNetworkOrder | kOptCheckByte;
    std::uint32_t sequence = 0;
    std::uint16_t blockType = 0;
    std::uint16_t headerLength = kPackageHeaderSize;  // with the reserved bytes

    void ToNetOrder();
    void ToHostOrder() { ToNetOrder(); }
    // In host order: whether the two lengths agree with each other and lie within `available` bytes.
    bool fitsIn(std::size_t available) const;
};
static_assert(sizeof(BaseProtocolHeader) == kPackageHeaderSize);

template <class T>
concept PackageNumber = std::is_arithmetic_v<T> && sizeof(T) <= sizeof(std::uint64_t);

template <PackageNumber T>
constexpr auto kItemTypeOf = static_cast<ItemValueType>(std::countr_zero(sizeof(T)));

// The value width of the four number types.
constexpr std::uint32_t widthOf(ItemValueType type) {
    return 1U << static_cast<unsigned>(type);
}

// Copies one number, reversing its bytes when it is to be, or was, in network order.
void copyNumber(void* to, const void* from, std::size_t width, bool networkOrder);

std::uint64_t BaseProtocolH2N64(std::uint64_t value);
std::uint64_t BaseProtocolN2H64(std::uint64_t value);
std::uint32_t BaseProtocolStrLen(const char* text);
