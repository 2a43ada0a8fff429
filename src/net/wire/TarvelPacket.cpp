/*
 * Converts between TarvelPacket objects and frames, and tells from a frame's header how many bytes
 * the frame takes. The header is copied as raw memory, so its field order and size are the wire
 * format.
 */
#include "net/wire/TarvelPacket.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace tarvel {

int frameSize(std::string_view bytes) {
    if (bytes.size() < kFrameHeaderSize) return 0;

    TarvelPacket::Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    // Clamping before the addition keeps the sum within int: a claimed 0xFFFFFFFF gives 2,048,040,
    // still above kMaxFrameSize.
    return static_cast<int>(kFrameHeaderSize + std::min<std::uint32_t>(header.content_len, kMaxFrameSize));
}

bool TarvelPacket::Pack(std::string& frame) const {
    frame.resize(kFrameHeaderSize + m_content.size());
    return Pack(frame.data(), frame.size());
}

bool TarvelPacket::Pack(char* buffer, std::size_t size) const {
    if (size < kFrameHeaderSize + m_content.size()) return false;

    Header header = m_header;
    // The length is taken from the content itself, so callers never have to set it after changing
    // the content.
    header.content_len = static_cast<std::uint32_t>(m_content.size());
    std::memcpy(buffer, &header, sizeof header);
    std::memcpy(buffer + sizeof header, m_content.data(), m_content.size());
    return true;
}

bool TarvelPacket::Unpack(const char* data, std::size_t length) {
    if (length < kFrameHeaderSize) return false;

    Header header;
    std::memcpy(&header, data, sizeof header);
    // The earlier check keeps this subtraction from wrapping. Bytes beyond the stated content are
    // ignored.
    if (header.content_len > length - kFrameHeaderSize) return false;

    // Members change only after both checks, so a refused frame leaves the packet as it was.
    m_header = header;
    m_content.assign(data + kFrameHeaderSize, header.content_len);
    return true;
}

std::string TarvelPacket::DebugString() const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "ver=%u cmd=%u seq_no=%" PRIu64 " sub_seq_no=%u content_len=%zu check_code=%" PRIu64 " uid=%" PRIu64,
                  m_header.ver, m_header.cmd, m_header.seq_no, m_header.sub_seq_no, m_content.size(),
                  m_header.check_code, m_header.uid);
    return line;
}

}  // namespace tarvel
