/*
 * Connects a socket, with or without a time limit, and moves bytes through it. The timed Connect()
 * makes the socket non-blocking for the length of connectWithin() and then restores its mode. Send
 * and receive calls go through retrying(), which handles signals, and transferred(), which turns
 * the system's result into a bool and a count.
 */
#include "net/socket/DataSocket.h"

#include <cerrno>

namespace {

bool isUnderWay(int error) {
    return error == EINPROGRESS || error == EALREADY || error == EWOULDBLOCK;
}

}  // namespace

bool DataSocket::Connect(const SocketAddress& address) {
    if (connect(Handle(), address.Address(), address.Length()) == 0) return true;

    const int error = GetLastError();
    bool blocking = true;
    // An interrupted connect goes on in the background, so EINTR counts as under way. EINPROGRESS
    // counts only on a non-blocking socket; on a blocking one it means that a send timeout ran
    // out.
    return error == EINTR || error == EWOULDBLOCK || (error == EINPROGRESS && GetBlocking(&blocking) && !blocking);
}

bool DataSocket::Connect(const SocketAddress& address, int milliseconds) {
    if (milliseconds < 0) return Connect(address);

    bool blocking = true;
    if (!GetBlocking(&blocking) || !SetBlocking(false)) return false;
    const bool connected = connectWithin(address, std::chrono::milliseconds(milliseconds));
    SetBlocking(blocking);
    return connected;
}

bool DataSocket::Send(const void* data, std::size_t length, std::size_t* sent, int flags, bool restart) {
    // True may come with fewer bytes sent than asked for; the caller has to send the rest.
    return transferred(retrying(restart, [&] { return send(Handle(), data, length, flags | MSG_NOSIGNAL); }), sent);
}

bool DataSocket::Receive(void* buffer, std::size_t size, std::size_t* received, int flags, bool restart) {
    // On a stream, true with a count of 0 means that the peer has ended its side.
    return transferred(retrying(restart, [&] { return recv(Handle(), buffer, size, flags); }), received);
}

bool DataSocket::Receive(void* buffer, std::size_t size, std::size_t* received, Timeout timeout, int flags,
                         bool restart) {
    if (!WaitReadable(timeout, restart)) return transferred(-1, received);
    return Receive(buffer, size, received, flags, restart);
}

bool DataSocket::transferred(ssize_t result, std::size_t* count) {
    if (count) *count = result < 0 ? 0 : static_cast<std::size_t>(result);
    return result >= 0;
}

bool DataSocket::connectWithin(const SocketAddress& address, Timeout timeout) {
    // After a signal the repeated call finds the first attempt still running and gives EALREADY,
    // which isUnderWay() accepts.
    if (retrying(true, [&] { return connect(Handle(), address.Address(), address.Length()); }) == 0) return true;

    int error = 0;
    // A refused connection makes the socket writeable too, so only the pending error tells success
    // from failure. It is then stored as the last error, for example ECONNREFUSED.
    if (!isUnderWay(GetLastError()) || !WaitWriteable(timeout) || !GetError(&error)) return false;
    SetLastError(error);
    return error == 0;
}
