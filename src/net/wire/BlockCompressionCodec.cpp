/*
 * Deflates and inflates whole blocks behind one interface, either by copying them unchanged or
 * with snappy's raw format. CreateCodec picks the implementation from a numeric type, and the base
 * class's public Deflate and Inflate reach the private overrides here. Nothing is written to the
 * output when its capacity falls short.
 */
#include "net/wire/BlockCompressionCodec.h"

#include <snappy.h>

#include <string>
#include <utility>

namespace tarvel {
namespace {

int copyOut(std::string_view bytes, char* output, std::size_t* outputLength) {
    // The exchange stores the needed size and yields the old capacity in one step: 12 bytes
    // offered to a capacity of 10 leave 12 behind and copy nothing.
    if (std::exchange(*outputLength, bytes.size()) < bytes.size()) return BlockCompressionCodec::kDeflateOverflow;
    bytes.copy(output, bytes.size());
    return BlockCompressionCodec::kDone;
}

}  // namespace

std::unique_ptr<BlockCompressionCodec> BlockCompressionCodec::CreateCodec(int type) {
    if (type == kNone) return std::make_unique<BlockCompressionCodecNone>();
    if (type == kSnappy) return std::make_unique<BlockCompressionCodecSnappy>();
    return nullptr;
}

int BlockCompressionCodecNone::DoDeflate(std::string_view input, char* output, std::size_t* outputLength) {
    return copyOut(input, output, outputLength);
}

int BlockCompressionCodecNone::DoInflate(std::string_view input, char* output, std::size_t* outputLength) {
    return copyOut(input, output, outputLength);
}

std::size_t BlockCompressionCodecSnappy::worstCaseLength(std::size_t inputLength) {
    return snappy::MaxCompressedLength(inputLength);
}

std::optional<std::size_t> BlockCompressionCodecSnappy::inflatedLength(std::string_view block) {
    std::size_t length = 0;
    if (!snappy::GetUncompressedLength(block.data(), block.size(), &length) ||
        !snappy::IsValidCompressedBuffer(block.data(), block.size()))
        return std::nullopt;
    return length;
}

int BlockCompressionCodecSnappy::DoDeflate(std::string_view input, char* output, std::size_t* outputLength) {
    // RawCompress takes no capacity, so it may write straight to the output only when the worst
    // case fits. Otherwise the block is compressed aside, since its real size may still fit.
    if (*outputLength >= worstCaseLength(input.size())) {
        snappy::RawCompress(input.data(), input.size(), output, outputLength);
        return kDone;
    }
    std::string compressed;
    snappy::Compress(input.data(), input.size(), &compressed);
    return copyOut(compressed, output, outputLength);
}

int BlockCompressionCodecSnappy::DoInflate(std::string_view input, char* output, std::size_t* outputLength) {
    std::size_t length = 0;
    if (!snappy::GetUncompressedLength(input.data(), input.size(), &length)) return kUndecodable;
    // RawUncompress trusts the output to hold the stated length, so this comparison has to come
    // first.
    if (std::exchange(*outputLength, length) < length) return kInflateOverflow;
    return snappy::RawUncompress(input.data(), input.size(), output) ? kDone : kUndecodable;
}

}  // namespace tarvel
