#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvel {

constexpr std::size_t kFrameHeaderSize = 40;
constexpr int kMaxFrameSize = 2'048'000;
// The largest package that enciphered content may unpack to. The local server's largest answer, a veteran's hero
// list, is about 40 kB; this is fifty times that, and a frame's worth. Snappy lets a full frame unpack to 43 MB.
constexpr std::uint32_t kMaxPackageSize = 2'048'000;

// The size of the frame that starts at `bytes`: 0 until its header is complete, and above kMaxFrameSize, without
// wrapping, for any frame that is too large.
int frameSize(std::string_view bytes);

// One frame of the game-server connection: a little-endian header and the content.
class TarvelPacket {
public:
    std::uint32_t version() const { return m_header.ver; }
    std::uint32_t cmd() const { return m_header.cmd; }
    std::uint64_t check_code() const { return m_header.check_code; }
    std::uint64_t uid() const { return m_header.uid; }
    const std::string& content() const { return m_content; }

    void set_version(std::uint32_t version) { m_header.ver = version; }
    void set_cmd(std::uint32_t cmd) { m_header.cmd = cmd; }
    void set_check_code(std::uint64_t code) { m_header.check_code = code; }
    void set_uid(std::uint64_t uid) { m_header.uid = uid; }
    std::string* mutable_content() { return &m_content; }

    bool Pack(std::string& frame) const;
    bool Pack(char* buffer, std::size_t size) const;
    bool Unpack(const char* data, std::size_t length);
    bool Unpack(std::string_view frame) { return Unpack(frame.data(), frame.size()); }

    // Shows the check code, so it is for a debugger and never for the log.
    std::string DebugString() const;

private:
    friend int frameSize(std::string_view bytes);

    struct Header {
        std::uint32_t ver = 1;
        std::uint32_t content_len = 0;
        std::uint64_t seq_no = 0;
        std::uint32_t sub_seq_no = 0;
        std::uint32_t cmd = 0;
        std::uint64_t check_code = 0;
        std::uint64_t uid = 0;
    };
    static_assert(sizeof(Header) == kFrameHeaderSize);

    Header m_header;
    std::string m_content;
};

}  // namespace tarvel
