/*
 * Cuts a byte stream into frames: the owner fills freeSpace(), calls commit(), then
 * SplitAndIndicatePackets(), which passes each whole frame to the receive closure and keeps the
 * rest.
 */
#include "net/socket/FrameBuffer.h"

#include <cstring>

namespace tarvel {

FrameBuffer::FrameBuffer(unsigned capacity, std::unique_ptr<SizeClosure> size, std::unique_ptr<FrameClosure> receive)
    : m_size(std::move(size)),
      m_receive(std::move(receive)),
      m_buffer(std::make_unique_for_overwrite<char[]>(capacity)),
      m_capacity(capacity) {}

int FrameBuffer::SplitAndIndicatePackets() {
    const char* position = m_buffer.get();
    unsigned remaining = m_fill;
    int frames = 0;
    while (remaining > 0) {
        const int found = CheckAndIndicatePacket(position, remaining);
        // Nothing is shifted or dropped here, so another call would start again at the first frame
        // in the buffer.
        if (found == kOversize) return kOversize;
        if (found == 0) break;
        ++frames;
    }
    // The ranges may overlap, hence memmove.
    if (frames > 0) std::memmove(m_buffer.get(), position, remaining);
    m_fill = remaining;
    return frames;
}

int FrameBuffer::CheckAndIndicatePacket(const char*& position, unsigned& remaining) {
    if (m_frameSize == 0) {
        const int size = m_size->Run(position, remaining);
        if (size < 0 || static_cast<unsigned>(size) > m_capacity) return kOversize;
        // Remembered across calls: with size 40 and 30 bytes present this gives 0, and at 55 bytes
        // the frame goes out and 15 remain.
        m_frameSize = size;
    }
    if (m_frameSize == 0 || remaining < m_frameSize) return 0;

    m_receive->Run(position, m_frameSize);
    position += m_frameSize;
    remaining -= m_frameSize;
    m_frameSize = 0;
    return 1;
}

}  // namespace tarvel
