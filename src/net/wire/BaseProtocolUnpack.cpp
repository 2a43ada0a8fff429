/*
 * Validates an attached package and builds a table from each key to the place of its value.
 * Unpack() checks the header and the check byte, then walks the items with indexItem(), which
 * fills a slot for each; GetKeyVal() looks up a slot and reads from the package itself. The
 * generation number ties slots to the current package, and raising it empties the table at once.
 * Init() has to come first, because without a table Unpack() fails.
 */
#include "net/wire/BaseProtocolUnpack.h"

#include <cstring>

#include "net/wire/Checksum.h"

bool BaseProtocolUnpack::Init() {
    const bool allocating = m_slots.empty();
    m_slots.assign(kKeyCount, {});
    // New slots have generation 0, so starting at 1 leaves them empty.
    m_generation = 1;
    m_package = {};
    return allocating;
}

void BaseProtocolUnpack::Uninit() {
    // Assigning a new vector releases the memory; Unpack() and GetKeyVal() then fail until the
    // next Init().
    m_slots = std::vector<Slot>();
}

void BaseProtocolUnpack::AttachPackage(std::string_view package) {
    m_package = package;
    ++m_generation;  // the offsets of the last package mean nothing in this one
}

bool BaseProtocolUnpack::Unpack() {
    const auto header = readHeader();
    if (m_slots.empty() || !header || header->version != BaseProtocolHeader::kVersion) return false;

    const auto checked = m_package.substr(kPackageHeaderSize, header->totalLength - kPackageHeaderSize);
    // The sum covers the reserved bytes and the items, and is compared with the top 8 bits of the
    // options.
    if (CRC16Hash8(checked.data(), checked.size()) != header->options >> BaseProtocolHeader::kCheckByteShift)
        return false;

    m_networkOrder = header->options & kOptNetworkOrder;
    ++m_generation;
    for (std::size_t offset = header->headerLength; offset < header->totalLength;) {
        if (!indexItem(offset, header->totalLength)) {
            // Hides the items that were indexed before the bad one.
            ++m_generation;
            return false;
        }
    }
    return true;
}

bool BaseProtocolUnpack::GetKeyVal(std::uint16_t key, ItemValueType type, void* out, std::uint32_t* length) const {
    if (!out || key >= m_slots.size()) return false;
    const Slot& slot = m_slots[key];
    if (slot.generation != m_generation || slot.type != type) return false;

    const char* value = m_package.data() + slot.offset;
    if (type == ItemValueType::Bytes) {
        *static_cast<const char**>(out) = value;
    } else {
        copyNumber(out, value, slot.length, m_networkOrder);
    }
    if (length) *length = slot.length;
    return true;
}

bool BaseProtocolUnpack::GetVal(std::uint16_t key, std::string_view* bytes) const {
    const char* data = nullptr;
    std::uint32_t length = 0;
    if (!bytes || !GetKeyVal(key, ItemValueType::Bytes, &data, &length)) return false;
    *bytes = {data, length};
    return true;
}

bool BaseProtocolUnpack::GetReservedData(std::string_view* bytes) const {
    const auto header = readHeader();
    // Without reserved bytes the header length is 18, so the result is an empty view and still
    // true.
    if (!bytes || !header) return false;
    *bytes = m_package.substr(kPackageHeaderSize, header->headerLength - kPackageHeaderSize);
    return true;
}

std::uint32_t BaseProtocolUnpack::GetSequence() const {
    const auto header = readHeader();
    return header ? header->sequence : 0;
}

std::optional<BaseProtocolHeader> BaseProtocolUnpack::readHeader() const {
    if (m_package.size() < kPackageHeaderSize) return std::nullopt;

    BaseProtocolHeader header;
    std::memcpy(&header, m_package.data(), sizeof header);
    header.ToHostOrder();
    return header.fitsIn(m_package.size()) ? std::optional(header) : std::nullopt;
}

bool BaseProtocolUnpack::indexItem(std::size_t& offset, std::size_t end) {
    if (end - offset < kNumberItemHeadSize) return false;
    const char* item = m_package.data() + offset;

    std::uint16_t key = 0;
    copyNumber(&key, item, sizeof key, m_networkOrder);
    const auto type = static_cast<ItemValueType>(item[sizeof key]);
    if (key >= kKeyCount || type > ItemValueType::Bytes) return false;

    std::uint32_t length = 0;
    if (type == ItemValueType::Bytes) {
        // A byte string's head is 7 bytes, so the 3 checked above do not cover its length field.
        if (end - offset < kBytesItemHeadSize) return false;
        copyNumber(&length, item + kNumberItemHeadSize, sizeof length, m_networkOrder);
        offset += kBytesItemHeadSize;
    } else {
        length = widthOf(type);
        offset += kNumberItemHeadSize;
    }
    if (length > m_package.size() - offset) return false;

    // The offset is at the value by now, past the item's head. A key that occurs twice keeps its
    // last item.
    m_slots[key] = {m_generation, type, length, static_cast<std::uint32_t>(offset)};
    offset += length;
    return true;
}
