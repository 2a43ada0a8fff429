#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "net/wire/BaseProtocol.h"

// Checks a received key-value package and indexes its items by key. Nothing is copied: the package must outlive the
// reads. Use: Init(), AttachPackage(), Unpack(), then GetVal().
class BaseProtocolUnpack {
public:
    static constexpr std::uint16_t kKeyCount = 128;

    virtual ~BaseProtocolUnpack() = default;

    // True when this call made the table of items.
    bool Init();
    void Uninit();

    void AttachPackage(std::string_view package);
    void UntachPackage() { AttachPackage({}); }
    bool Unpack();

    // `out` is a number of the type's width, or a `const char*` for a byte string. False for a missing key or another
    // type.
    bool GetKeyVal(std::uint16_t key, ItemValueType type, void* out, std::uint32_t* length = nullptr) const;

    template <PackageNumber T>
    bool GetVal(std::uint16_t key, T* value) const {
        return GetKeyVal(key, kItemTypeOf<T>, value);
    }
    bool GetVal(std::uint16_t key, std::string_view* bytes) const;
    bool GetReservedData(std::string_view* bytes) const;
    // The attached package's sequence number; 0 without a header.
    std::uint32_t GetSequence() const;

private:
    // Only a slot of the current generation is filled, so the table never needs clearing.
    struct Slot {
        std::uint32_t generation = 0;
        ItemValueType type = ItemValueType::Bits8;
        std::uint32_t length = 0;
        std::uint32_t offset = 0;
    };

    std::optional<BaseProtocolHeader> readHeader() const;
    // Records the item at `offset` and moves past it.
    bool indexItem(std::size_t& offset, std::size_t end);

    std::uint32_t m_generation = 1;
    std::vector<Slot> m_slots;
    std::string_view m_package;
    bool m_networkOrder = true;
};
