/*
 * Builds a package in one contiguous buffer: room for the header, then reserved bytes, then items
 * appended one after another. The header stays in m_header while items are added and reaches the
 * buffer only in GetPackage(), which also computes the check byte. Each new item goes through
 * SetKeyValue(), which validates it and secures space with CheckAndAddBuffer() before it writes.
 * An owned buffer is replaced by a larger one when it is full, while a caller's buffer makes the
 * write fail.
 */
#include "net/wire/BaseProtocolPack.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

#include "net/wire/Checksum.h"

namespace {

constexpr std::uint32_t kFirstCapacity = 32768;
constexpr std::uint32_t kGrowthSlack = 256;
// Leaves room to add kGrowthSlack to an accepted length without overflowing 32 bits.
constexpr std::uint64_t kMaxLength = std::numeric_limits<std::uint32_t>::max() - kGrowthSlack;
constexpr std::uint32_t kOptionBits = (1U << BaseProtocolHeader::kCheckByteShift) - 1;

void storeHeader(char* to, BaseProtocolHeader header) {
    header.ToNetOrder();
    std::memcpy(to, &header, sizeof header);
}

// The only seeding of lrand48() in the game.
void seedRandom() {
    srand48(std::time(nullptr));
}

}  // namespace

BaseProtocolPack::BaseProtocolPack() {
    seedRandom();
}

BaseProtocolPack::BaseProtocolPack(char* buffer, std::uint32_t size, std::uint32_t length)
    : m_ownsBuffer(false), m_buffer(buffer), m_capacity(buffer ? size : 0) {
    seedRandom();
    if (length < kPackageHeaderSize || m_capacity < kPackageHeaderSize) return;

    BaseProtocolHeader header;
    std::memcpy(&header, buffer, sizeof header);
    // Read in the wrong order, a lone 18-byte header gives a total length of 0x12000000, which
    // does not fit an ordinary buffer.
    if (!header.fitsIn(size)) header.ToHostOrder();  // a finished package has its header in network order
    if (header.fitsIn(size)) m_header = header;
}

bool BaseProtocolPack::Init() {
    // Adding items makes space on demand as well, but GetPackage() needs a buffer even for a
    // package without items.
    if (m_ownsBuffer && !m_buffer) reallocate(kFirstCapacity);
    return true;
}

void BaseProtocolPack::Uninit() {
    if (!m_ownsBuffer) return;
    m_storage.reset();
    m_buffer = nullptr;
    m_capacity = 0;
    dropContent();
}

// Set kOptNetworkOrder before the first item: numbers are encoded as they are written, and the
// reader applies one order to all of them.
void BaseProtocolPack::SetOption(std::uint32_t option, bool on) {
    m_header.options = on ? m_header.options | option : m_header.options & ~option;
}

bool BaseProtocolPack::CheckAndAddBuffer(std::uint64_t extra) {
    if (extra > kMaxLength - m_header.totalLength) return false;
    const auto needed = static_cast<std::uint32_t>(m_header.totalLength + extra);
    // With 32700 bytes used, 107 more need 32807, so a 32768-byte buffer is replaced by one of
    // 33063.
    if (needed > m_capacity && m_ownsBuffer) reallocate(needed + kGrowthSlack);
    return needed <= m_capacity;
}

bool BaseProtocolPack::SetReservedData(const void* data, std::uint32_t length) {
    // At most 65517 bytes, so that with the 18 of the header the length fits in 16 bits.
    const bool fitsHeader = length <= std::numeric_limits<std::uint16_t>::max() - kPackageHeaderSize;
    if (!data || length == 0 || !fitsHeader || !CheckAndAddBuffer(length)) return false;

    dropContent();
    appendBytes(data, length);
    m_header.headerLength = static_cast<std::uint16_t>(m_header.totalLength);
    return true;
}

void BaseProtocolPack::ResetContent() {
    dropContent();
    // A new writer counts from 200, so its first reset gives 201; options and block type carry
    // over.
    m_header.sequence = ++m_sequence;
}

void BaseProtocolPack::SetSequence(std::uint32_t sequence) {
    m_header.sequence = m_sequence = sequence;
}

std::uint64_t BaseProtocolPack::CalcKeyValueLen(ItemValueType type, std::uint16_t, const void* data,
                                                std::uint32_t length) {
    if (type < ItemValueType::Bytes) return std::uint64_t{length} + kNumberItemHeadSize;
    if (type == ItemValueType::Bytes) return std::uint64_t{data ? length : 0} + kBytesItemHeadSize;
    return 0;
}

bool BaseProtocolPack::SetKeyValue(ItemValueType type, std::uint16_t key, const void* data, std::uint32_t length) {
    const auto size = CalcKeyValueLen(type, key, data, length);
    if (size == 0 || (!data && length != 0)) return false;
    if (type != ItemValueType::Bytes && length != widthOf(type)) return false;
    if (!CheckAndAddBuffer(size)) return false;

    // Recorded before the appends move the write position, so that the offset is that of the
    // item's key.
    m_last = {key, type, m_header.totalLength};
    appendNumber(&key, sizeof key);
    appendNumber(&type, sizeof type);
    if (type == ItemValueType::Bytes) {
        appendNumber(&length, sizeof length);
        appendBytes(data, length);
    } else {
        appendNumber(data, length);
    }
    return true;
}

bool BaseProtocolPack::SetKey(std::uint16_t key, const void* data, std::uint32_t length) {
    return SetKeyValue(ItemValueType::Bytes, key, data, length);
}

bool BaseProtocolPack::SetKey(std::uint16_t key, std::string_view bytes) {
    return bytes.size() <= kMaxLength && SetKey(key, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

bool BaseProtocolPack::SetKey(std::uint16_t key, const char* text) {
    // A null text becomes a value of length 0, while an empty text has length 1 for its NUL.
    return SetKey(key, text, text ? BaseProtocolStrLen(text) + 1 : 0);
}

bool BaseProtocolPack::AppendKeyData(std::uint16_t key, const void* data, std::uint32_t length) {
    if (m_last.type != ItemValueType::Bytes || m_last.key != key) return false;
    if (!data || length == 0 || !CheckAndAddBuffer(length)) return false;

    appendBytes(data, length);
    // For an item at 18 that holds 4 bytes, 3 more move the end from 29 to 32, and 32 - 18 - 7
    // gives 7.
    const std::uint32_t valueLength = m_header.totalLength - m_last.offset - kBytesItemHeadSize;
    copyNumber(m_buffer + m_last.offset + kNumberItemHeadSize, &valueLength, sizeof valueLength, networkOrder());
    return true;
}

std::string_view BaseProtocolPack::GetPackage() {
    if (m_capacity < kPackageHeaderSize) return {};

    if (m_header.options & kOptCheckByte) {
        const std::uint32_t check =
            CRC16Hash8(m_buffer + kPackageHeaderSize, m_header.totalLength - kPackageHeaderSize);
        // The mask clears the check byte of an earlier call: options 3 with a check of 0x5A become
        // 0x5A000003.
        m_header.options = (m_header.options & kOptionBits) | check << BaseProtocolHeader::kCheckByteShift;
    }
    storeHeader(m_buffer, m_header);
    return {m_buffer, m_header.totalLength};
}

std::string_view BaseProtocolPack::GetPackedHeadOfBlock(std::uint16_t blockType, std::uint16_t key,
                                                        std::uint32_t dataLength) {
    auto header = m_header;
    header.options &= ~kOptCheckByte;
    header.headerLength = kPackageHeaderSize;
    header.blockType = blockType;
    // The total counts value bytes that are not in this buffer: 100 of them give 125.
    header.totalLength = dataLength + static_cast<std::uint32_t>(m_blockHead.size());
    storeHeader(m_blockHead.data(), header);

    char* item = m_blockHead.data() + kPackageHeaderSize;
    copyNumber(item, &key, sizeof key, true);
    item[sizeof key] = static_cast<char>(ItemValueType::Bytes);
    copyNumber(item + kNumberItemHeadSize, &dataLength, sizeof dataLength, true);
    return {m_blockHead.data(), m_blockHead.size()};
}

void BaseProtocolPack::reallocate(std::uint32_t capacity) {
    auto storage = std::make_unique_for_overwrite<char[]>(capacity);
    // Copied before m_storage is replaced, which frees the old buffer.
    if (m_buffer) std::memcpy(storage.get(), m_buffer, m_header.totalLength);
    m_storage = std::move(storage);
    m_buffer = m_storage.get();
    m_capacity = capacity;
}

void BaseProtocolPack::dropContent() {
    m_header.totalLength = kPackageHeaderSize;
    m_header.headerLength = kPackageHeaderSize;
    // The default type is not Bytes, so AppendKeyData() refuses until a new byte string is
    // written.
    m_last = {};
}

void BaseProtocolPack::appendNumber(const void* number, std::uint32_t width) {
    copyNumber(m_buffer + m_header.totalLength, number, width, networkOrder());
    m_header.totalLength += width;
}

void BaseProtocolPack::appendBytes(const void* data, std::uint32_t length) {
    if (length != 0) std::memcpy(m_buffer + m_header.totalLength, data, length);
    m_header.totalLength += length;
}
