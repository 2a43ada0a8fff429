/*
 * Binds a socket in the constructor, then listens and hands accepted connections to a Socket that
 * the caller provides.
 */
#include "net/socket/ListenerSocket.h"

ListenerSocket::ListenerSocket(const SocketAddress& address, int type) {
    if (!Create(address.Family(), type, 0)) throw SocketError("ListenerSocket");
    // The base class is complete by now, so its destructor closes the descriptor when this throws.
    if (!Bind(address)) throw std::runtime_error("Can't bind to " + address.ToString());
}

bool ListenerSocket::Listen(int backlog) {
    return CheckError(listen(Handle(), backlog), "Listen");
}

bool ListenerSocket::Accept(Socket* socket, bool restart) {
    SocketAddressStorage peer;
    return Accept(socket, &peer, restart);
}

bool ListenerSocket::Accept(Socket* socket, SocketAddress* peer, bool restart) {
    const int descriptor = fillingAddress(peer, [&](auto* from, auto* length) {
        return retrying(restart, [&] { return accept4(Handle(), from, length, SOCK_CLOEXEC); });
    });
    // Attach() closes whatever the caller's socket held before. When accepting fails, that socket
    // is left as it was.
    if (descriptor >= 0) socket->Attach(descriptor);
    return descriptor >= 0;
}
