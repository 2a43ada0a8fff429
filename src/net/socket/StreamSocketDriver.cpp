#include "net/socket/StreamSocketDriver.h"

#include <netdb.h>

#include "net/wire/TarvelPacket.h"

namespace tarvel {

std::string GetHostByName(const std::string& name) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0) return std::string(kInvalidIp);

    const IPAddress address(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr);
    freeaddrinfo(found);
    return address.ToString();
}

bool StreamSocketDriver::Init(std::unique_ptr<FrameBuffer::SizeClosure>&& size,
                              std::unique_ptr<FrameBuffer::FrameClosure>&& receive,
                              std::unique_ptr<ErrorClosure>&& error) {
    if (size->IsSelfDelete() || receive->IsSelfDelete() || error->IsSelfDelete()) return false;

    m_onFrame = std::move(receive);
    m_frames.emplace(kMaxFrameSize, std::move(size), NewPermanentClosure(this, &StreamSocketDriver::handOver));
    m_onError = std::move(error);
    m_socket.Create(AF_INET);
    m_receiveThread.Initialize(NewPermanentClosure(this, &StreamSocketDriver::Routine));
    return true;
}

void StreamSocketDriver::Uninit() {
    m_receiveThread.SendStopRequest();
    m_socket.Shutdown();  // wakes the threads, so that a reconnection does not stall a frame
    if (m_budget) m_budget->wake();
    m_connectThread.reset();
    m_receiveThread.StopAndWaitForExit();

    m_socket.Close();
    m_frames.reset();
    m_onFrame.reset();
    m_onError.reset();
}

bool StreamSocketDriver::Connect(const std::string& address, int milliseconds) {
    SocketAddressInet peer;
    if (!peer.Parse(address) || !m_socket.Connect(peer, milliseconds)) return false;
    m_socket.SetKeepAlive(true);
    return true;
}

bool StreamSocketDriver::AsyncConnect(const std::string& address, int milliseconds, ConnectClosure* done) {
    m_connectThread.emplace(NewPermanentClosure(this, &StreamSocketDriver::ConnectEntry, address, milliseconds, done));
    return m_connectThread->Start();
}

bool StreamSocketDriver::Run() {
    return m_receiveThread.Start();
}

int StreamSocketDriver::SendData(const char* data, std::size_t length, int milliseconds) {
    std::size_t sent = 0;
    const bool complete = m_socket.SendAll(data, length, &sent, std::chrono::milliseconds(milliseconds));
    return complete || sent > 0 ? static_cast<int>(sent) : -1;
}

void StreamSocketDriver::ConnectEntry(const std::string& address, int milliseconds, ConnectClosure* done) {
    done->Run(Connect(address, milliseconds));
}

void StreamSocketDriver::Routine() {
    while (!m_receiveThread.IsStopRequested()) {
        if (!m_socket.WaitReadable(std::chrono::seconds(1))) continue;

        const int error = receiveSome();
        if (error == 0) continue;
        if (!m_receiveThread.IsStopRequested()) m_onError->Run(error);
        return;
    }
}

int StreamSocketDriver::receiveSome() {
    const auto space = m_frames->freeSpace();
    std::size_t received = 0;
    if (!m_socket.Receive(space.data(), space.size(), &received) || received == 0) return kConnectionClosed;

    m_frames->commit(received);
    return m_frames->SplitAndIndicatePackets() == FrameBuffer::kOversize ? kFrameTooLarge : 0;
}

void StreamSocketDriver::handOver(const char* frame, unsigned length) {
    const auto stopRequested = [this] { return m_receiveThread.IsStopRequested(); };
    if (m_budget) m_budget->waitForRoom(stopRequested);
    if (!stopRequested()) m_onFrame->Run(frame, length);
}

}  // namespace tarvel
