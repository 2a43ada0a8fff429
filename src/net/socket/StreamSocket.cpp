#include "net/socket/StreamSocket.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace {

// Repeats step(offset, &count) until `length` bytes have been moved or it fails.
template <class Step>
bool transferAll(std::size_t length, std::size_t* total, Step step) {
    std::size_t done = 0;
    for (std::size_t count = 0; done < length && step(done, &count);) done += count;
    if (total) *total = done;
    return done == length;
}

bool stillOpen(std::size_t received) {
    if (received == 0) Socket::SetLastError(ECONNRESET);
    return received != 0;
}

}  // namespace

bool StreamSocket::SendAll(const void* data, std::size_t length, std::size_t* sent, int flags, bool restart) {
    return transferAll(length, sent, [&](std::size_t done, std::size_t* count) {
        return Send(static_cast<const char*>(data) + done, length - done, count, flags, restart);
    });
}

bool StreamSocket::SendAll(const void* data, std::size_t length, std::size_t* sent, Timeout timeout, int flags,
                           bool restart) {
    return transferAll(length, sent, [&](std::size_t done, std::size_t* count) {
        if (!WaitWriteable(timeout, restart)) return false;
        // A blocking send would wait, without a limit, until all of it is taken.
        return Send(static_cast<const char*>(data) + done, length - done, count, flags | MSG_DONTWAIT, restart) ||
               GetLastError() == EWOULDBLOCK;
    });
}

bool StreamSocket::ReceiveAll(void* buffer, std::size_t size, std::size_t* received, int flags, bool restart) {
    return transferAll(size, received, [&](std::size_t done, std::size_t* count) {
        return Receive(static_cast<char*>(buffer) + done, size - done, count, flags | MSG_WAITALL, restart) &&
               stillOpen(*count);
    });
}

bool StreamSocket::ReceiveAll(void* buffer, std::size_t size, std::size_t* received, Timeout timeout, int flags,
                              bool restart) {
    return transferAll(size, received, [&](std::size_t done, std::size_t* count) {
        return Receive(static_cast<char*>(buffer) + done, size - done, count, timeout, flags, restart) &&
               stillOpen(*count);
    });
}

bool StreamSocket::ReceiveLine(char* buffer, std::size_t size, std::size_t* received, std::size_t peekSize) {
    *received = 0;
    while (*received < size) {
        const auto count = receivePartOfLine(buffer + *received, std::min(peekSize, size - *received));
        if (count == 0) return false;
        *received += count;
        if (buffer[*received - 1] == '\n') return true;
    }
    return false;
}

bool StreamSocket::ReceiveLine(std::string* line, std::size_t peekSize) {
    line->clear();
    while (!line->ends_with('\n')) {
        char part[kMaxLinePeek];
        const auto count = receivePartOfLine(part, std::min(peekSize, sizeof part));
        if (count == 0) return false;
        line->append(part, count);
    }
    return true;
}

std::size_t StreamSocket::receivePartOfLine(char* buffer, std::size_t size) {
    std::size_t count = 0;
    if (!Receive(buffer, size, &count, MSG_PEEK)) return 0;
    if (const auto end = std::string_view(buffer, count).find('\n'); end != std::string_view::npos) count = end + 1;
    return ReceiveAll(buffer, count) ? count : 0;
}
