/*
 * Pins the wire format byte by byte, from the frame header through the enciphered, compressed
 * content to the answer's items, and then the parts it rests on: codecs, key exchange, hashes and
 * the random generator. Most expectations are literal bytes or numbers, so a change that packing
 * and unpacking share still fails here. The damaged inputs are sound ones changed in one place,
 * which ties each refusal to its cause.
 */
#include <gtest/gtest.h>

#include "net/wire/BaseProtocolPack.h"
#include "net/wire/BaseProtocolUnpack.h"
#include "net/wire/BlockCompressionCodec.h"
#include "net/wire/Checksum.h"
#include "net/wire/KeyExchange.h"
#include "net/wire/MD5.h"
#include "net/wire/Messages.h"
#include "net/wire/PacketCipher.h"
#include "net/wire/Random.h"
#include "net/wire/UrlEscape.h"
#include "tests/support/Allocations.h"

namespace tarvel {
namespace {

using namespace std::literals;
using Codec = BlockCompressionCodec;

std::string hex(std::string_view bytes) {
    return HexEncodeString(bytes.data(), bytes.size());
}

TEST(Frame, HasALittleEndianHeader) {
    const auto frame = packRequest({Command::KeyExchange, 0x1122334455667788, 0x99, "{}"}, "").value();
    // The second field, 22 00 00 00, and the package's own length at the end, 00 00 00 22, both
    // say 34 bytes: the header is little-endian, the package big-endian. With the 40 header bytes
    // the whole frame is 74 long.
    EXPECT_EQ(hex(frame.substr(0, kFrameHeaderSize + 4)),
              "00000002"
              "22000000"
              "0000000000000000"
              "00000000"
              "4c000000"
              "8877665544332211"
              "9900000000000000"
              "00000022");  // the key exchange is bare, so the package's big-endian length follows

    TarvelPacket packet;
    EXPECT_EQ(packet.DebugString(), "ver=1 cmd=0 seq_no=0 sub_seq_no=0 content_len=0 check_code=0 uid=0");
    EXPECT_FALSE(packet.Unpack(frame.substr(0, frame.size() - 1)));
    EXPECT_FALSE(packet.Unpack(frame.substr(0, 39)));
    ASSERT_TRUE(packet.Unpack(frame));
    std::string buffer(frame.size() - 1, '\0');
    EXPECT_FALSE(packet.Pack(buffer.data(), buffer.size()));

    // Zero means that the header is not complete yet. Forty bytes of 0xff state a content of
    // 0xffffffff, which plus 40 would wrap to 39 in 32 bits, so the sum must be made wider to come
    // out past the limit.
    EXPECT_EQ(frameSize(frame.substr(0, 39)), 0);
    EXPECT_EQ(frameSize(frame), std::ssize(frame));
    EXPECT_GT(frameSize(std::string(40, '\xff')), kMaxFrameSize);
}

TEST(Frame, ContentIsSnappyUnderRc4) {
    std::string text = "Plaintext";
    applyRc4("Key", text.data(), text.size());
    EXPECT_EQ(hex(text), "bbf316e8d940af0ad3");

    // A Snappy block by hand: 03 is the plain length, 08 the tag of a three-byte literal, (3 - 1)
    // << 2, and then the bytes. Only this block is enciphered; the 16 zeros and the little-endian
    // length before it stay clear.
    std::string block =
        "\x03\x08"
        "abc";
    applyRc4("Key", block.data(), block.size());
    const std::string content = std::string(16, '\0') + "\x03\0\0\0"s + block;
    EXPECT_EQ(EncryptPacket("Key", "abc"), content);
    EXPECT_EQ(DecryptPacket("Key", content), "abc");

    EXPECT_FALSE(EncryptPacket("", "abc"));
    EXPECT_FALSE(DecryptPacket("", content));
    // RC4 takes any key and the clear prefix does not depend on it, so a wrong key shows only in a
    // block that no longer decodes.
    EXPECT_FALSE(DecryptPacket("Other", content));
    EXPECT_FALSE(DecryptPacket("Key", content.substr(0, content.size() - 1))) << "the block is cut";
    // The content is 25 bytes. At offset 16 the length becomes 3 + 127 = 130, within 100 times the
    // content but not what the block holds; at 19 it becomes 0x7f000003, far past that ratio.
    for (const std::size_t offset : {0, 16, 19}) {  // the zeros, a wrong length, an absurd length
        auto damaged = content;
        damaged[offset] += 0x7f;
        EXPECT_FALSE(DecryptPacket("Key", damaged)) << offset;
    }
}

// Content that states a plain length of 100 times its own size passes the ratio, so the package's bound, the block's
// own length and its decoding decide, before the plain buffer is made.
TEST(Frame, AnAbsurdPlainLengthIsRefusedBeforeItsBufferIsMade) {
    const auto contentOf = [](std::uint32_t plainLength, std::string block) {
        applyRc4("Key", block.data(), block.size());
        return std::string(16, '\0') + std::string(reinterpret_cast<const char*>(&plainLength), 4) + block;
    };
    // Seven bits a byte, lowest first, with the top bit set on all but the last: 300 becomes ac
    // 02.
    const auto varint = [](std::uint32_t value) {
        std::string bytes;
        for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
        return bytes + static_cast<char>(value);
    };
    const std::string plain(1 << 18, 'a');
    std::string honest(BlockCompressionCodecSnappy::worstCaseLength(plain.size()), '\0');
    std::size_t length = honest.size();
    ASSERT_EQ(BlockCompressionCodecSnappy().Deflate(plain, honest.data(), &length), Codec::kDone);
    honest.resize(length);
    // The 20 is the clear prefix, 16 zeros and 4 length bytes, so the claim is exactly 100 times
    // the whole content. It must also stay within the package's bound, or that would refuse it
    // before the block's own length is compared.
    const auto claim = static_cast<std::uint32_t>(100 * (honest.size() + 20));
    ASSERT_LE(claim, kMaxPackageSize);
    // One literal of 19,000 bytes under a block length of 100 times the content: it ends long before that.
    constexpr std::size_t kLiteral = 19'000;
    // Tag f4 says that the literal's length less one follows in two bytes, low first: 18,999 is 37
    // 4a.
    std::string literal = "\xf4"s + static_cast<char>((kLiteral - 1) & 0xff) + static_cast<char>((kLiteral - 1) >> 8);
    literal += std::string(kLiteral, 'x');
    // The stated length counts the varint that holds it, taken as 3 bytes: 100 * (19,003 + 3 + 20)
    // = 1,902,600, which does need three. The assertion below checks that guess.
    const auto lying = varint(static_cast<std::uint32_t>(100 * (literal.size() + 3 + 20))) + literal;
    ASSERT_EQ(lying.size(), literal.size() + 3);

    struct Case {
        const char* what;
        std::string content;
    };
    const std::string pastTheBound(kMaxPackageSize + 1, 'a');
    const Case cases[] = {{"the block states its true length", contentOf(claim, honest)},
                          {"the block states the same absurd length", contentOf(100 * (lying.size() + 20), lying)},
                          {"the package is a byte past its bound", EncryptPacket("Key", pastTheBound).value()}};
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        std::optional<std::string> package;
        std::size_t largest = 0;
        {
            // The watch lives only round the call, so the strings that the cases and the messages
            // allocate are not counted.
            const AllocationWatch watch;
            package = DecryptPacket("Key", content);
            largest = watch.largest();
        }
        EXPECT_FALSE(package);
        EXPECT_LE(largest, content.size());
    }
    // The same block under its true length opens, as does a package exactly at the bound, so the
    // lengths alone caused the refusals above.
    EXPECT_EQ(DecryptPacket("Key", contentOf(plain.size(), honest)), plain);
    const std::string atTheBound(kMaxPackageSize, 'a');
    EXPECT_EQ(DecryptPacket("Key", EncryptPacket("Key", atTheBound).value()), atTheBound);
}

TEST(Frame, AnswerTextIsEscapedAndPushesUseTheirOwnKey) {
    for (const auto& [command, key] : {std::pair{Command::ChatPush, 102}, std::pair{Command::UserInfo, 103}}) {
        TarvelPacket packet;
        // Unescaped, the %41 would come back as "A". Reading the raw item first shows what went
        // over the wire, and which key it went under.
        packet.Unpack(packAnswer({command, RetCode::OK, {}, "5%41+"}, ""));
        BaseProtocolUnpack reader;
        reader.Init();
        reader.AttachPackage(packet.content());
        std::string_view text;
        ASSERT_TRUE(reader.Unpack() && reader.GetVal(key, &text));
        EXPECT_EQ(text, "5%2541%2B");
        EXPECT_EQ(unpackAnswer(packet, "").value().text, "5%41+");
    }
    // A plus stays a plus, %00 becomes a NUL, and a malformed or cut escape is left as it stands.
    EXPECT_EQ(urlUnescape("a+%00%zz%4"), "a+\0%zz%4"s);
}

// Times pass 2^31 in 2038: the server's goes as a 64-bit number, and the 32-bit one of an older server still reads.
TEST(Frame, TheServerTimeTakesSixtyFourBitsAndAThirtyTwoBitOneStillReads) {
    TarvelPacket packet;
    packet.Unpack(packAnswer({Command::UserInfo, RetCode::OK, 5'000'000'000, "{}"}, ""));
    EXPECT_EQ(unpackAnswer(packet, "").value().serverTime, 5'000'000'000);

    BaseProtocolPack older;
    older.Init();
    // The explicit type makes this a 32-bit item. 4,000,000,000 fits it unsigned but would turn
    // negative if read as signed.
    older.SetKey(PackageKey::ServerTime, std::uint32_t{4'000'000'000});
    *packet.mutable_content() = std::string(older.GetPackage());
    EXPECT_EQ(unpackAnswer(packet, "").value().serverTime, 4'000'000'000);
}

TEST(Codec, ReportsTheSizeNeeded) {
    EXPECT_EQ(Codec::CreateCodec(3), nullptr);
    const std::string plain(100, 'a');
    for (const int type : {Codec::kNone, Codec::kSnappy}) {
        const auto codec = Codec::CreateCodec(type);
        EXPECT_EQ(codec->GetType(), type);

        std::string block(200, '.');
        // The length goes in as the room and comes back as the size needed, even on failure, so
        // the second call succeeds with the same variable. A refused call leaves the block
        // untouched.
        std::size_t length = 1;
        EXPECT_EQ(codec->Deflate(plain, block.data(), &length), -4);
        EXPECT_EQ(block[0], '.');
        ASSERT_EQ(codec->Deflate(plain, block.data(), &length), 0);
        block.resize(length);

        std::string restored(plain.size(), '.');
        length = plain.size() - 1;
        EXPECT_EQ(codec->Inflate(block, restored.data(), &length), type == Codec::kNone ? -4 : -6);
        EXPECT_EQ(codec->Inflate(block, restored.data(), &length), 0);
        EXPECT_EQ(restored, plain);
    }
}

TEST(KeyExchange, OnlyThePairOpensTheSessionKey) {
    const RsaKeyPair pair;
    const auto der = hex(urlUnescape(pair.publicKeyText()));
    // In DER this is a sequence of 137 bytes: a 129-byte integer, whose leading zero keeps the
    // 128-byte modulus positive, and the exponent 65537.
    EXPECT_TRUE(der.starts_with("30818902818100") && der.ends_with("0203010001")) << der;

    // These 117 bytes are the most that a 128-byte modulus takes beside 11 bytes of padding, so
    // one more "k" is refused below. The NUL and the %41 must come through unchanged.
    const auto key = "a\0%41"s + std::string(112, 'k');
    const auto sealed = sealSessionKey(pair.publicKeyText(), key).value();
    EXPECT_EQ(pair.openSessionKey(sealed), key);
    EXPECT_NE(RsaKeyPair().openSessionKey(sealed), key);
    EXPECT_EQ(pair.openSessionKey(sealed + "too long"), "");
    EXPECT_FALSE(sealSessionKey(pair.publicKeyText(), key + "k"));
    EXPECT_FALSE(sealSessionKey("junk", "key"));
}

TEST(Hashes, MatchKnownValues) {
    EXPECT_EQ(common::MD5::HexDigest("abc", 3), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(common::MD5::GetHash64String("abc"), "12704604231530709392");
    EXPECT_EQ(common::MD5::GetHash64HexString("abc"), "b04fd23c98500190");
    common::MD5 md5;
    md5.Update("a", 1);
    md5.Update("bc", 2);
    std::uint64_t words[2];
    md5.Final(words);
    // The digest's first eight bytes, 90 01 50 98 3c d2 4f b0, read as a little-endian number;
    // GetHash64String gives the same value in decimal.
    EXPECT_EQ(words[0], 0xB04FD23C98500190);

    EXPECT_EQ(HexEncodeString("\x0a\xff", 2, true), "0AFF");
    // UpdateCRC32 neither sets the start value nor inverts the result; both are the caller's part.
    EXPECT_EQ(~UpdateCRC32("123456789", 9, 0xFFFFFFFF), 0xCBF43926);
}

TEST(Random, IsExactToTheBit) {
    std::uint32_t seed = 1;
    EXPECT_EQ(rand_r_ex(&seed), 476707713);
    EXPECT_EQ(seed, 662824084U);
    EXPECT_EQ(rand_r_ex(&seed), 1186278907);
    EXPECT_EQ(rand_r_ex(&seed), 505671508);
    // Zero is a usable seed: the state moves on from it.
    seed = 0;
    EXPECT_EQ(rand_r_ex(&seed), 1012484);
    EXPECT_EQ(seed, 2802067423U);

    EXPECT_EQ(GenKeyt(5).size(), 128U);
    EXPECT_EQ(GenKeyt(5), GenKeyt(5));
    EXPECT_NE(GenKeyt(5), GenKeyt(6));
}

}  // namespace
}  // namespace tarvel
