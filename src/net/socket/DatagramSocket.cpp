/*
 * Sends and receives single datagrams with the peer's address given or reported on each call, and
 * reports results through transferred() as DataSocket does.
 */
#include "net/socket/DatagramSocket.h"

DatagramSocket::DatagramSocket(int family, int protocol) {
    if (!Create(family, protocol)) throw SocketError("DatagramSocket");
}

bool DatagramSocket::SendTo(const void* data, std::size_t length, const SocketAddress& address, std::size_t* sent) {
    // Not repeated after a signal: EINTR comes back as a failure.
    return transferred(sendto(Handle(), data, length, MSG_NOSIGNAL, address.Address(), address.Length()), sent);
}

bool DatagramSocket::ReceiveFrom(void* buffer, std::size_t size, std::size_t* received, SocketAddress* sender,
                                 int flags) {
    const auto receive = [&](auto* from, auto* length) {
        return recvfrom(Handle(), buffer, size, flags, from, length);
    };
    // The sender must not be null, and its length is set only on success. A datagram longer than
    // the buffer is cut to fit.
    return transferred(fillingAddress(sender, receive), received);
}
