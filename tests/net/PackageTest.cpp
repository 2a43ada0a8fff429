#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>

#include "net/wire/BaseProtocolPack.h"
#include "net/wire/BaseProtocolUnpack.h"
#include "net/wire/Checksum.h"
#include "net/wire/Hex.h"

namespace {

using namespace std::literals;

std::string hex(std::string_view bytes) {
    return HexEncodeString(bytes.data(), bytes.size());
}

// A package with a correct header around these items.
std::string packageOf(std::string_view items, void (*spoil)(BaseProtocolHeader&) = nullptr) {
    BaseProtocolHeader header;
    header.totalLength += items.size();
    header.options |= std::uint32_t{CRC16Hash8(items.data(), items.size())} << BaseProtocolHeader::kCheckByteShift;
    if (spoil) spoil(header);
    header.ToNetOrder();
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + std::string(items);
}

struct Reader : BaseProtocolUnpack {
    bool read(std::string_view package) {
        Init();
        AttachPackage(package);
        return Unpack();
    }
};

TEST(Package, HasTheLayoutThatTheServerReads) {
    BaseProtocolPack writer;
    EXPECT_EQ(writer.GetPackage(), "");
    writer.Init();
    EXPECT_EQ(hex(writer.GetPackage()),
              "00000012"
              "010a"
              "00000003"
              "00000000"
              "0000"
              "0012");

    writer.SetKey(PackageKey::Command, 34);
    writer.SetKey(PackageKey::RequestText, "{}"sv);
    EXPECT_EQ(hex(writer.GetPackage().substr(kPackageHeaderSize)),
              "00640200000022"
              "006604000000027b7d");

    writer.ResetContent();
    ASSERT_TRUE(writer.SetReservedData("abc", 3));
    EXPECT_EQ(hex(writer.GetPackage()),
              "00000015"
              "010a"
              "d6000003"
              "000000c9"
              "0000"
              "0015"
              "616263");

    writer.SetOption(kOptNetworkOrder, false);
    EXPECT_EQ(hex(writer.GetPackedHeadOfBlock(7, 5, 256)),
              "00000119010ad6000000000000c900070012"
              "00050400000100");
}

TEST(Package, CarriesEveryTypeInBothByteOrders) {
    for (const bool networkOrder : {true, false}) {
        BaseProtocolPack writer;
        writer.SetOption(kOptNetworkOrder, networkOrder);
        writer.SetReservedData("abc", 3);
        writer.SetKey(0, std::int8_t{-2});
        writer.SetKey(1, std::uint16_t{0x1234});
        writer.SetKey(2, 0.0f);
        writer.SetKey(2, 1.5f);
        writer.SetKey(3, 0x0102030405060708LL);
        EXPECT_FALSE(writer.AppendKeyData(3, "x", 1));
        writer.SetKey(4, "text");
        writer.SetKey(127, "by"sv);
        EXPECT_FALSE(writer.AppendKeyData(4, "x", 1));
        EXPECT_TRUE(writer.AppendKeyData(127, "tes", 3));

        Reader reader;
        ASSERT_TRUE(reader.read(writer.GetPackage()));
        const auto holds = [&](std::uint16_t key, auto wanted) {
            decltype(wanted) value{};
            return reader.GetVal(key, &value) && value == wanted;
        };
        EXPECT_TRUE(holds(0, std::int8_t{-2}));
        EXPECT_TRUE(holds(1, std::uint16_t{0x1234}));
        EXPECT_TRUE(holds(2, 1.5f));
        EXPECT_TRUE(holds(3, 0x0102030405060708LL));
        EXPECT_TRUE(holds(4, "text\0"sv));
        EXPECT_TRUE(holds(127, "bytes"sv));
        EXPECT_FALSE(holds(1, 0x1234)) << "another type";
        EXPECT_FALSE(holds(5, std::int8_t{0})) << "absent";
        EXPECT_FALSE(holds(128, 0));

        std::string_view reserved;
        EXPECT_TRUE(reader.GetReservedData(&reserved));
        EXPECT_EQ(reserved, "abc");
    }
}

TEST(Package, AnOwnBufferGrowsAndACallersDoesNot) {
    BaseProtocolPack owning;
    owning.Init();
    owning.SetKey(1, 7);
    owning.SetKey(2, std::string(40000, 'x'));
    EXPECT_EQ(owning.capacity(), owning.GetPackage().size() + 256);
    Reader reader;
    int number = 0;
    EXPECT_TRUE(reader.read(owning.GetPackage()) && reader.GetVal(1, &number) && number == 7);

    char buffer[32];
    BaseProtocolPack fixed(buffer, sizeof buffer);
    fixed.SetKey(1, 8);
    const std::string before(fixed.GetPackage());
    EXPECT_FALSE(fixed.SetKey(2, 1.0));
    EXPECT_EQ(fixed.GetPackage(), before);

    BaseProtocolPack continued(buffer, sizeof buffer, before.size());
    EXPECT_TRUE(continued.SetKey(2, 9));
    EXPECT_TRUE(reader.read(continued.GetPackage()) && reader.GetVal(1, &number) && number == 8);
}

TEST(Package, RefusesDamage) {
    const auto item = "\0\x01\x02\0\0\0\x07"sv;
    const std::pair<const char*, std::string> cases[] = {
        {"shorter than a header", packageOf("").substr(0, 17)},
        {"version", packageOf(item, [](auto& header) { header.version = 2; })},
        {"check byte", packageOf(item, [](auto& header) { header.options += 1 << 24; })},
        {"total beyond the bytes", packageOf(item, [](auto& header) { ++header.totalLength; })},
        {"header too short", packageOf(item, [](auto& header) { header.headerLength = 17; })},
        {"header beyond the total", packageOf(item, [](auto& header) { header.headerLength = 26; })},
        {"key", packageOf("\0\x80\0\0"sv)},
        {"type", packageOf(std::string(item) + "\0\x02\x05\0"s)},
        {"cut head", packageOf("\0\x01"sv)},
        {"cut length", packageOf("\0\x01\x04\0\0"sv)},
        {"cut number", packageOf(item.substr(0, 6))},
        {"length that wraps", packageOf("\0\x01\x04\xff\xff\xff\xf9"sv)},
    };
    const auto sound = packageOf(item);
    for (const auto& [fault, package] : cases) {
        Reader reader;
        ASSERT_TRUE(reader.read(sound));
        reader.AttachPackage(package);
        EXPECT_FALSE(reader.Unpack()) << fault;
        int value = 0;
        EXPECT_FALSE(reader.GetVal(1, &value)) << fault;
    }
}

TEST(Package, AWriterSeedsTheRandomNumbersWithTheTime) {
    char buffer[kPackageHeaderSize];
    const std::function<void()> constructors[] = {[] { BaseProtocolPack(); },
                                                  [&] { BaseProtocolPack(buffer, sizeof buffer); }};
    for (const auto& construct : constructors) {
        const auto before = std::time(nullptr);
        srand48(0);
        construct();
        const long drawn = lrand48();
        bool seeded = false;
        for (auto second = before; second <= std::time(nullptr); ++second) {
            srand48(second);
            seeded = seeded || lrand48() == drawn;
        }
        EXPECT_TRUE(seeded);
    }
}

}  // namespace
