/*
 * Feeds the fuzzer's bytes to the package reader twice, first as they stand and then, unless there
 * are none, as the items behind a freshly built header. Either pass asks for the reserved data,
 * then for each key at four integer widths and as bytes, and aborts when a returned view leaves
 * the package.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "net/wire/BaseProtocolUnpack.h"
#include "net/wire/Checksum.h"

namespace {

void readEverything(std::string_view package) {
    const auto requireInside = [package](std::string_view bytes) {
        if (bytes.begin() < package.begin() || bytes.end() > package.end()) std::abort();
    };
    BaseProtocolUnpack reader;
    reader.Init();
    reader.AttachPackage(package);
    if (std::string_view reserved; reader.GetReservedData(&reserved)) requireInside(reserved);
    if (!reader.Unpack()) return;

    // The inclusive bound also asks for the key equal to kKeyCount.
    for (std::uint16_t key = 0; key <= BaseProtocolUnpack::kKeyCount; ++key) {
        std::uint64_t number = 0;
        for (const auto type :
             {ItemValueType::Bits8, ItemValueType::Bits16, ItemValueType::Bits32, ItemValueType::Bits64}) {
            reader.GetKeyVal(key, type, &number);
        }
        if (std::string_view bytes; reader.GetVal(key, &bytes)) requireInside(bytes);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    readEverything({data, size});
    // An empty input has no data[0], and size - 1 would wrap.
    if (size == 0) return 0;

    // The same bytes as the items under a sound header, or the check byte would keep the fuzzer out.
    const std::string_view items(data + 1, size - 1);
    BaseProtocolHeader header;
    header.totalLength += items.size();
    header.options = (data[0] & kOptNetworkOrder) | std::uint32_t{CRC16Hash8(items.data(), items.size())}
                                                        << BaseProtocolHeader::kCheckByteShift;
    header.ToNetOrder();

    // The heap block is exactly as long as the package, so a memory checker can see a read one
    // byte past its end.
    std::vector<char> package(sizeof header + items.size());
    std::copy_n(reinterpret_cast<const char*>(&header), sizeof header, package.data());
    items.copy(package.data() + sizeof header, items.size());
    readEverything({package.data(), package.size()});
    return 0;
}
