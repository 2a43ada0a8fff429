#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/socket/FrameBuffer.h"
#include "net/socket/StreamSocket.h"
#include "net/thread/Thread.h"

namespace tarvel {

inline constexpr std::string_view kInvalidIp = "InvalidIP";

// The first IPv4 address of a host, dotted, or kInvalidIp.
std::string GetHostByName(const std::string& name);

// One TCP connection and the thread that receives its frames. Use: Init(), Connect(), Run().
class StreamSocketDriver {
public:
    using ErrorClosure = Closure<void, int>;
    using ConnectClosure = Closure<void, bool>;

    // What the error closure is told, once, before the receive thread ends.
    static constexpr int kConnectionClosed = -2;
    static constexpr int kFrameTooLarge = 1;

    ~StreamSocketDriver() { Uninit(); }

    // All three run on the receive thread. Self-deleting closures are refused and stay with the caller.
    bool Init(std::unique_ptr<FrameBuffer::SizeClosure>&& size, std::unique_ptr<FrameBuffer::FrameClosure>&& receive,
              std::unique_ptr<ErrorClosure>&& error);
    // Not from the receive thread. No closure runs after it returns.
    void Uninit();

    // The address is "a.b.c.d:port".
    bool Connect(const std::string& address, int milliseconds);
    // `done` runs on a thread of its own, and must live until then.
    bool AsyncConnect(const std::string& address, int milliseconds, ConnectClosure* done);
    bool Run();

    // The number of bytes written, which is short when the write stopped half-way, or -1 when none were.
    int SendData(const char* data, std::size_t length, int milliseconds);

private:
    void ConnectEntry(const std::string& address, int milliseconds, ConnectClosure* done);
    void Routine();
    // 0, or the error that ends the connection.
    int receiveSome();

    StreamSocket m_socket;
    std::optional<FrameBuffer> m_frames;
    std::unique_ptr<ErrorClosure> m_onError;
    Thread m_receiveThread;
    std::optional<Thread> m_connectThread;
};

}  // namespace tarvel
