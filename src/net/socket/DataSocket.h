#pragma once

#include <cstddef>

#include "net/socket/Socket.h"

// A socket that connects, sends and receives. Counts are 0 after a failure, and may be null.
class DataSocket : public Socket {
public:
    using Socket::Socket;

    // Also true while a connection is still being made.
    bool Connect(const SocketAddress& address);
    // True only once connected. A negative time means the plain Connect().
    bool Connect(const SocketAddress& address, int milliseconds);

    // A peer that has gone makes this fail; it never raises SIGPIPE.
    bool Send(const void* data, std::size_t length, std::size_t* sent, int flags = 0, bool restart = true);
    bool Receive(void* buffer, std::size_t size, std::size_t* received, int flags = 0, bool restart = true);
    bool Receive(void* buffer, std::size_t size, std::size_t* received, Timeout timeout, int flags = 0,
                 bool restart = true);

protected:
    // Turns what a send or receive call returned into a result and a count.
    static bool transferred(ssize_t result, std::size_t* count);

private:
    bool connectWithin(const SocketAddress& address, Timeout timeout);
};
