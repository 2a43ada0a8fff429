#pragma once

#include <memory>
#include <span>

#include "net/thread/Closure.h"

namespace tarvel {

// Collects the bytes of a stream and cuts whole frames out of them, in place. It does not know the frame format.
class FrameBuffer {
public:
    // The size of the frame that starts at the data; 0 while more bytes are needed to tell.
    using SizeClosure = Closure<int, const char*, unsigned>;
    // One whole frame, valid during the call.
    using FrameClosure = Closure<void, const char*, unsigned>;

    static constexpr int kOversize = -1;

    // The capacity is also the largest frame accepted.
    FrameBuffer(unsigned capacity, std::unique_ptr<SizeClosure> size, std::unique_ptr<FrameClosure> receive);

    // Where the next bytes go; then commit() says how many came.
    std::span<char> freeSpace() { return {m_buffer.get() + m_fill, m_capacity - m_fill}; }
    void commit(std::size_t count) { m_fill += static_cast<unsigned>(count); }

    // Delivers every complete frame and returns how many there were, or kOversize.
    int SplitAndIndicatePackets();

private:
    // 1 for a frame delivered, 0 for one that is not complete, or kOversize.
    int CheckAndIndicatePacket(const char*& position, unsigned& remaining);

    std::unique_ptr<SizeClosure> m_size;
    std::unique_ptr<FrameClosure> m_receive;
    std::unique_ptr<char[]> m_buffer;
    unsigned m_capacity;
    unsigned m_fill = 0;
    unsigned m_frameSize = 0;  // 0 while not yet known
};

}  // namespace tarvel
