/*
 * Wraps the system's socket calls around one owned descriptor and turns their results into bools,
 * with the reason left in errno. Create() and Attach() take a descriptor in, Detach() gives it up,
 * and Close() goes through Detach(), so it is closed once. The option helpers all end in the raw
 * getsockopt and setsockopt versions, and both waits end in wait(), which polls this one
 * descriptor.
 */
#include "net/socket/Socket.h"

#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace {

bool setFlag(int descriptor, int getCommand, int setCommand, int flag, bool on) {
    // Reads the flags first so that the others survive the change.
    const int flags = fcntl(descriptor, getCommand);
    return flags >= 0 && fcntl(descriptor, setCommand, on ? flags | flag : flags & ~flag) == 0;
}

}  // namespace

int SocketGetLastError() {
    return errno;
}

void SocketSetLastError(int code) {
    errno = code;
}

std::string SocketGetErrorString(int code) {
    return std::generic_category().message(code);
}

int closesocket(int descriptor) {
    return close(descriptor);
}

bool SocketSetNonblocking(int descriptor, bool on) {
    return setFlag(descriptor, F_GETFL, F_SETFL, O_NONBLOCK, on);
}

bool SocketGetNonblocking(int descriptor, bool* on) {
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags >= 0) *on = flags & O_NONBLOCK;
    return flags >= 0;
}

void Socket::Attach(int descriptor) {
    // Attaching the descriptor already held must not close it.
    if (descriptor != m_handle) Close();
    m_handle = descriptor;
}

int Socket::Detach() {
    return std::exchange(m_handle, kNoHandle);
}

bool Socket::Create(int family, int type, int protocol) {
    Close();
    // Close-on-exec is set in the same call, so a program started by another thread at that moment
    // cannot inherit the descriptor.
    m_handle = socket(family, type | SOCK_CLOEXEC, protocol);
    return IsValid();
}

bool Socket::Close() {
    // The handle is forgotten before the close, so even a failed close is not tried again on a
    // number that may already belong to something else. False when there was nothing to close.
    return IsValid() && CheckError(closesocket(Detach()), "Close");
}

bool Socket::Shutdown() {
    // The descriptor stays owned and open; Close() is still needed to give it back.
    return CheckError(shutdown(m_handle, SHUT_RDWR), "Shutdown");
}

bool Socket::Bind(const SocketAddress& address) {
    return CheckError(bind(m_handle, address.Address(), address.Length()), "Bind");
}

bool Socket::GetLocalAddress(SocketAddress* address) const {
    return fillingAddress(address, [this](auto* to, auto* length) { return getsockname(m_handle, to, length); }) == 0;
}

bool Socket::GetPeerAddress(SocketAddress* address) const {
    return fillingAddress(address, [this](auto* to, auto* length) { return getpeername(m_handle, to, length); }) == 0;
}

bool Socket::GetOption(int level, int name, void* value, socklen_t* length) const {
    return CheckError(getsockopt(m_handle, level, name, value, length), "GetOption");
}

bool Socket::GetOption(int level, int name, int* value) const {
    socklen_t length = sizeof *value;
    return GetOption(level, name, value, &length);
}

bool Socket::GetOption(int level, int name, bool* value) const {
    // The system stores such options as an int, so a bool cannot be filled in directly.
    int number = 0;
    if (!GetOption(level, name, &number)) return false;
    *value = number != 0;
    return true;
}

bool Socket::GetOption(int level, int name, linger* value) const {
    socklen_t length = sizeof *value;
    return GetOption(level, name, value, &length);
}

bool Socket::SetOption(int level, int name, const void* value, socklen_t length) {
    return CheckError(setsockopt(m_handle, level, name, value, length), "SetOption");
}

bool Socket::SetOption(int level, int name, int value) {
    return SetOption(level, name, &value, sizeof value);
}

bool Socket::SetOption(int level, int name, const linger& value) {
    return SetOption(level, name, &value, sizeof value);
}

bool Socket::GetError(int* code) const {
    // Reading SO_ERROR also clears it: a second call gives 0 unless a new error has come up.
    return GetOption(SOL_SOCKET, SO_ERROR, code);
}

bool Socket::SetBlocking(bool on) {
    return SocketSetNonblocking(m_handle, !on);
}

bool Socket::GetBlocking(bool* on) const {
    bool nonblocking = false;
    if (!SocketGetNonblocking(m_handle, &nonblocking)) return false;
    *on = !nonblocking;
    return true;
}

bool Socket::SetCloexec(int descriptor, bool on) {
    return setFlag(descriptor, F_GETFD, F_SETFD, FD_CLOEXEC, on);
}

bool Socket::SetLinger(bool on, int seconds) {
    // On with 0 seconds makes closing a TCP connection drop unsent data and reset it.
    return SetOption(SOL_SOCKET, SO_LINGER, linger{on, seconds});
}

bool Socket::SetKeepAlive(bool on) {
    return SetOption(SOL_SOCKET, SO_KEEPALIVE, on);
}

bool Socket::SetTcpKeepAliveOption(int idleSeconds, int intervalSeconds, int count) {
    // With 60, 10 and 3, a silent peer is given up after about 60 + 3 * 10 = 90 seconds. The first
    // failure ends the chain, and options set before it stay set.
    return SetKeepAlive(true) && SetOption(IPPROTO_TCP, TCP_KEEPIDLE, idleSeconds) &&
           SetOption(IPPROTO_TCP, TCP_KEEPINTVL, intervalSeconds) && SetOption(IPPROTO_TCP, TCP_KEEPCNT, count);
}

bool Socket::WaitReadable(Timeout timeout, bool restart) const {
    return wait(POLLIN, timeout, restart);
}

bool Socket::WaitWriteable(Timeout timeout, bool restart) const {
    return wait(POLLOUT, timeout, restart);
}

bool Socket::IsInterruptedAndRestart(bool restart) {
    // Has to be asked right after the failed call, before anything else can change errno.
    return restart && GetLastError() == EINTR;
}

bool Socket::wait(short events, Timeout timeout, bool restart) const {
    // poll() skips a negative descriptor and would simply wait out the time, so this case is
    // caught here.
    if (!IsValid()) {
        SetLastError(EBADF);
        return false;
    }
    pollfd request{m_handle, events, 0};
    const int ready =
        retrying(restart, [&] { return poll(&request, 1, timeout ? static_cast<int>(timeout->count()) : -1); });
    // poll() sets no error when time runs out.
    if (ready == 0) SetLastError(ETIMEDOUT);
    // Also true when poll() reports an error or a hang-up; the next call on the socket then shows
    // which.
    return ready > 0;
}
