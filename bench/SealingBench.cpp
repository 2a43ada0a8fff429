/*
 * Times sealing a 2 KB request and opening it again, and sets that against the compression,
 * encryption and checksums alone on the same text. sealAndOpen goes through the packet code, while
 * bareWork runs the bare routines on buffers made once beforehand. Both run in batches, and the
 * bounded figure is the ratio of their fastest ones.
 */
#include <snappy.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/Format.h"
#include "bench/Bounds.h"
#include "net/wire/Checksum.h"
#include "net/wire/Messages.h"
#include "net/wire/PacketCipher.h"
#include "net/wire/Random.h"

namespace {

constexpr std::size_t kMessageSize = 2048;
constexpr int kBatch = 20;

std::string makeBody() {
    std::string body;
    // A fixed seed gives the same text in each run, so times can be compared.
    for (std::uint32_t seed = 1; body.size() < kMessageSize;) {
        const int draw = tarvel::rand_r_ex(&seed);
        body += formatText(R"({"pro_id":%d,"exp":"%d","pos":%d},)", draw % 9000, draw, draw % 50);
    }
    // The loop stops at or past the size, so the last record may be cut short.
    body.resize(kMessageSize);
    return body;
}

void sealAndOpen(const tarvel::RequestMessage& request, const std::string& key) {
    tarvel::TarvelPacket packet;
    packet.Unpack(*tarvel::packRequest(request, key));
    benchmark::DoNotOptimize(tarvel::unpackRequest(packet, key));
}

// The work that no framing can avoid, in buffers that are already there.
void bareWork(const std::string& body, const std::string& key, char* block, char* restored) {
    std::size_t length = 0;
    benchmark::DoNotOptimize(CRC16Hash8(body.data(), body.size()));
    snappy::RawCompress(body.data(), body.size(), block, &length);
    tarvel::applyRc4(key, block, length);
    // RC4 with the same key undoes itself, so the second pass restores the compressed bytes that
    // RawUncompress needs.
    tarvel::applyRc4(key, block, length);
    snappy::RawUncompress(block, length, restored);
    benchmark::DoNotOptimize(CRC16Hash8(restored, body.size()));
}

template <class Work>
double microsecondsEach(Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kBatch;
}

// The two take turns and the best batch of each counts, so that a busy machine does not tilt the ratio.
void SealAndOpen2KB(benchmark::State& state) {
    const tarvel::RequestMessage request{Command::UserInfo, 1, 1, makeBody()};
    const std::string key = tarvel::GenKeyt(1).substr(0, 32);
    // RawCompress does not check the room it is given, so the block has the worst-case length.
    std::string block(snappy::MaxCompressedLength(kMessageSize), '\0');
    std::string restored(kMessageSize, '\0');

    double whole = HUGE_VAL;
    double bare = HUGE_VAL;
    for (auto _ : state) {
        whole = std::min(whole, microsecondsEach([&] { sealAndOpen(request, key); }));
        bare = std::min(bare, microsecondsEach([&] { bareWork(request.text, key, block.data(), restored.data()); }));
    }
    state.counters["microseconds"] = whole;
    bench::atMost(state, "times the snappy, RC4 and CRC work", whole / bare, 1.3);
}
BENCHMARK(SealAndOpen2KB);

}  // namespace
