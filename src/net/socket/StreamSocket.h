#pragma once

#include "net/socket/DataSocket.h"

// A connected byte stream. When an operation stops half-way, its count says how far it got. A timeout applies to each
// wait, not to the whole operation.
class StreamSocket : public DataSocket {
public:
    static constexpr std::size_t kMaxLinePeek = 1024;

    using DataSocket::DataSocket;

    bool Create(int family = AF_INET, int protocol = 0) { return Socket::Create(family, SOCK_STREAM, protocol); }

    bool SendAll(const void* data, std::size_t length, std::size_t* sent = nullptr, int flags = 0, bool restart = true);
    bool SendAll(const void* data, std::size_t length, std::size_t* sent, Timeout timeout, int flags = 0,
                 bool restart = true);

    // A peer that closes early gives ECONNRESET.
    bool ReceiveAll(void* buffer, std::size_t size, std::size_t* received = nullptr, int flags = 0,
                    bool restart = true);
    bool ReceiveAll(void* buffer, std::size_t size, std::size_t* received, Timeout timeout, int flags = 0,
                    bool restart = true);

    // Reads up to and including '\n', and nothing beyond it.
    bool ReceiveLine(char* buffer, std::size_t size, std::size_t* received, std::size_t peekSize = kMaxLinePeek);
    bool ReceiveLine(std::string* line, std::size_t peekSize = kMaxLinePeek);

private:
    // Receives up to `size` bytes, stopping after a '\n'. 0 on failure and at the end of the stream.
    std::size_t receivePartOfLine(char* buffer, std::size_t size);
};
