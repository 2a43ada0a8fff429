#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "net/wire/BaseProtocol.h"

// Writes a key-value package. An operation that fails leaves the package as it was.
class BaseProtocolPack {
public:
    // Owns a buffer that grows. Each constructor seeds lrand48() with the time in seconds.
    BaseProtocolPack();
    // Writes into the caller's buffer and never grows it. With a `length`, continues the package that is there.
    BaseProtocolPack(char* buffer, std::uint32_t size, std::uint32_t length = 0);
    BaseProtocolPack(const BaseProtocolPack&) = delete;
    BaseProtocolPack& operator=(const BaseProtocolPack&) = delete;

    bool Init();
    void Uninit();

    void SetOption(std::uint32_t option, bool on);
    bool CheckAndAddBuffer(std::uint64_t extra);
    // Drops the items written so far.
    bool SetReservedData(const void* data, std::uint32_t length);
    // Starts the next package, with the next sequence number.
    void ResetContent();
    // Numbers this package, and the next ones from there on.
    void SetSequence(std::uint32_t sequence);

    // The size of such an item; 0 for an unknown type.
    static std::uint64_t CalcKeyValueLen(ItemValueType type, std::uint16_t key, const void* data, std::uint32_t length);
    bool SetKeyValue(ItemValueType type, std::uint16_t key, const void* data, std::uint32_t length);

    template <PackageNumber T>
    bool SetKey(std::uint16_t key, T value) {
        return SetKeyValue(kItemTypeOf<T>, key, &value, sizeof value);
    }
    bool SetKey(std::uint16_t key, const void* data, std::uint32_t length);
    bool SetKey(std::uint16_t key, std::string_view bytes);
    // Stores the terminating NUL too.
    bool SetKey(std::uint16_t key, const char* text);
    // Lengthens the last item, when that is a byte string with this key.
    bool AppendKeyData(std::uint16_t key, const void* data, std::uint32_t length);

    // The finished package, valid until the writer changes; empty without a buffer.
    std::string_view GetPackage();
    // The head of a separate one-item package whose value the caller sends after it; valid until the next call.
    std::string_view GetPackedHeadOfBlock(std::uint16_t blockType, std::uint16_t key, std::uint32_t dataLength);

    std::uint32_t capacity() const { return m_capacity; }

private:
    struct LastItem {
        std::uint16_t key = 0;
        ItemValueType type = ItemValueType::Bits8;
        std::uint32_t offset = 0;
    };

    bool networkOrder() const { return m_header.options & kOptNetworkOrder; }
    void reallocate(std::uint32_t capacity);
    void dropContent();
    void appendNumber(const void* number, std::uint32_t width);
    void appendBytes(const void* data, std::uint32_t length);

    bool m_ownsBuffer = true;
    std::unique_ptr<char[]> m_storage;
    char* m_buffer = nullptr;
    std::uint32_t m_capacity = 0;
    BaseProtocolHeader m_header;  // in host order; the total length is the write position
    std::uint32_t m_sequence = 200;
    LastItem m_last;
    std::array<char, kPackageHeaderSize + kBytesItemHeadSize> m_blockHead{};
};
