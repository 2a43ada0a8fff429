/*
 * Adds datagram creation and addressed transfers to DataSocket.
 */
#pragma once

#include "net/socket/DataSocket.h"

class DatagramSocket : public DataSocket {
public:
    // Holds no descriptor until Create() or Attach().
    DatagramSocket() = default;
    // Throws SocketError when the socket cannot be made.
    DatagramSocket(int family, int protocol);

    // Closes a socket already held before making the new one. This name hides the three-argument
    // Socket::Create().
    bool Create(int family = AF_INET, int protocol = 0) { return Socket::Create(family, SOCK_DGRAM, protocol); }

    bool SendTo(const void* data, std::size_t length, const SocketAddress& address, std::size_t* sent);
    bool ReceiveFrom(void* buffer, std::size_t size, std::size_t* received, SocketAddress* sender, int flags = 0);
};
