#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace tarvel {

// Compresses one whole block at a time. In every call `outputLength` carries the capacity in and the length out; when
// the output does not fit it is set to the size needed.
class BlockCompressionCodec {
public:
    enum Type { kNone = 0, kSnappy = 5 };
    enum Result { kDone = 0, kUndecodable = -2, kDeflateOverflow = -4, kInflateOverflow = -6 };

    // Null for an unknown type.
    static std::unique_ptr<BlockCompressionCodec> CreateCodec(int type);

    virtual ~BlockCompressionCodec() = default;
    virtual int SetArgs(std::string_view /*name*/, std::string_view /*value*/) { return kDone; }
    virtual int GetType() const = 0;

    int Deflate(std::string_view input, char* output, std::size_t* outputLength) {
        return DoDeflate(input, output, outputLength);
    }
    int Inflate(std::string_view input, char* output, std::size_t* outputLength) {
        return DoInflate(input, output, outputLength);
    }

private:
    virtual int DoDeflate(std::string_view input, char* output, std::size_t* outputLength) = 0;
    virtual int DoInflate(std::string_view input, char* output, std::size_t* outputLength) = 0;
};

class BlockCompressionCodecNone final : public BlockCompressionCodec {
public:
    int GetType() const override { return kNone; }

private:
    int DoDeflate(std::string_view input, char* output, std::size_t* outputLength) override;
    int DoInflate(std::string_view input, char* output, std::size_t* outputLength) override;
};

// Snappy's raw block format.
class BlockCompressionCodecSnappy final : public BlockCompressionCodec {
public:
    static std::size_t worstCaseLength(std::size_t inputLength);
    // The length that the block inflates to, read from the block and checked by decoding it without output; none when
    // it cannot be decoded. This is how a caller learns what to allocate without trusting a length from elsewhere.
    static std::optional<std::size_t> inflatedLength(std::string_view block);

    int GetType() const override { return kSnappy; }

private:
    int DoDeflate(std::string_view input, char* output, std::size_t* outputLength) override;
    int DoInflate(std::string_view input, char* output, std::size_t* outputLength) override;
};

}  // namespace tarvel
