/*
 * Feeds arbitrary bytes to the frame splitter and the packet cipher and aborts when a rule is
 * broken. The same stream is cut in two different step sizes and must give the same frames, and
 * enciphering followed by deciphering must give back the input.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "net/socket/FrameBuffer.h"
#include "net/wire/Messages.h"
#include "net/wire/PacketCipher.h"

namespace {

constexpr std::string_view kKey = "session key";
constexpr unsigned kCapacity = 1024;
constexpr std::size_t kZeroBytes = 16;
constexpr std::size_t kLengthBytes = 4;

struct Receiver {
    int size(const char* data, unsigned length) { return tarvel::frameSize({data, length}); }

    // A frame that the splitter hands over has to unpack. Its answer may be refused, so that
    // result is ignored and the call only has to return.
    void receive(const char* frame, unsigned length) {
        tarvel::TarvelPacket packet;
        if (!packet.Unpack(frame, length)) std::abort();
        tarvel::unpackAnswer(packet, kKey);
        frames.emplace_back(frame, length);
    }

    std::vector<std::string> frames;
};

// The step must be at least 1, or the loop would never use up the stream; the caller passes 1 to
// 256 or the whole size.
std::vector<std::string> cut(std::string_view stream, std::size_t step) {
    // Declared before the buffer, so it outlives the callbacks that point to it.
    Receiver receiver;
    tarvel::FrameBuffer buffer(kCapacity, NewPermanentClosure(&receiver, &Receiver::size),
                               NewPermanentClosure(&receiver, &Receiver::receive));
    while (!stream.empty()) {
        const auto space = buffer.freeSpace();
        // With no room left, nothing more could be copied and the loop would run forever.
        if (space.empty()) std::abort();
        const auto count = stream.copy(space.data(), std::min(step, space.size()));
        stream.remove_prefix(count);
        buffer.commit(count);
        if (buffer.SplitAndIndicatePackets() == tarvel::FrameBuffer::kOversize) break;
    }
    return receiver.frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view bytes(data, size);
    if (size < kLengthBytes) return 0;

    // How the bytes arrive makes no difference.
    if (cut(bytes, size) != cut(bytes, 1 + static_cast<unsigned char>(data[0]))) std::abort();

    // The bytes as a plain length and a compressed block, enciphered here so that they reach the decompressor intact.
    std::string content = std::string(kZeroBytes, '\0').append(bytes);
    // RC4 undoes itself, so the deciphering below restores these bytes. The zeros and the length
    // in front stay plain.
    tarvel::applyRc4(kKey, content.data() + kZeroBytes + kLengthBytes, size - kLengthBytes);
    tarvel::DecryptPacket(kKey, content);

    if (tarvel::DecryptPacket(kKey, *tarvel::EncryptPacket(kKey, bytes)) != bytes) std::abort();
    return 0;
}
