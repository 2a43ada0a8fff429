#pragma once

#include <stdexcept>
#include <string>

#include "net/socket/ListenerSocket.h"
#include "net/socket/StreamSocket.h"
#include "net/wire/Messages.h"

// The far end of a loopback connection, played step by step from the test's own thread. It refuses connections until
// listen(). A step that cannot be taken throws, which fails the test.
class ScriptedPeer {
public:
    static constexpr std::chrono::seconds kPatience{30};

    std::string address() const {
        SocketAddressInet local;
        m_listener.GetLocalAddress(&local);
        return local.ToString();
    }

    void listen() { require(m_listener.Listen(), "cannot listen"); }
    void accept() { require(m_listener.WaitReadable(kPatience) && m_listener.Accept(&m_line), "nobody connected"); }
    void hangUp() { m_line.Close(); }
    bool hasCaller() const { return m_listener.WaitReadable(std::chrono::seconds(0)); }
    bool hasBytes() const { return m_line.WaitReadable(std::chrono::seconds(0)); }
    StreamSocket& line() { return m_line; }

    std::string read(std::size_t length) {
        std::string bytes(length, '\0');
        require(m_line.ReceiveAll(bytes.data(), length, nullptr, kPatience), "nothing came");
        return bytes;
    }
    void write(std::string_view bytes) { require(m_line.SendAll(bytes.data(), bytes.size()), "cannot write"); }

    tarvel::RequestMessage readRequest() {
        std::string frame = read(tarvel::kFrameHeaderSize);
        frame += read(tarvel::frameSize(frame) - frame.size());
        tarvel::TarvelPacket packet;
        packet.Unpack(frame);
        return tarvel::unpackRequest(packet, sessionKey).value();
    }
    void write(const tarvel::AnswerMessage& answer) { write(tarvel::packAnswer(answer, sessionKey)); }

    std::string sessionKey = "the session key";

private:
    static void require(bool done, const char* complaint) {
        if (!done) throw std::runtime_error(std::string("peer: ") + complaint);
    }

    ListenerSocket m_listener{SocketAddressInet("127.0.0.1:0")};
    StreamSocket m_line;
};
