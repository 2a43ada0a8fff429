#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/socket/FrameBuffer.h"
#include "net/socket/StreamSocket.h"
#include "net/thread/ByteBudget.h"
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
    // Before Run(). The receive thread hands over no frame while the budget is full, and so stops reading: the peer
    // then waits on the connection. Uninit() wakes it.
    void SetReceiveBudget(ByteBudget* budget) { m_budget = budget; }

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
    void handOver(const char* frame, unsigned length);

    StreamSocket m_socket;
    std::optional<FrameBuffer> m_frames;
    std::unique_ptr<FrameBuffer::FrameClosure> m_onFrame;
    std::unique_ptr<ErrorClosure> m_onError;
    ByteBudget* m_budget = nullptr;
    Thread m_receiveThread;
    std::optional<Thread> m_connectThread;
};

}  // namespace tarvel
