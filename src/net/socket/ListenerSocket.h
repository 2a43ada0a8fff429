#pragma once

#include "net/socket/Socket.h"

class ListenerSocket : public Socket {
public:
    // Bound but not yet listening. Throws SocketError when the socket cannot be made, and std::runtime_error when it
    // cannot be bound.
    explicit ListenerSocket(const SocketAddress& address, int type = SOCK_STREAM);

    bool Listen(int backlog = SOMAXCONN);
    bool Accept(Socket* socket, bool restart = true);
    bool Accept(Socket* socket, SocketAddress* peer, bool restart = true);
};
