#pragma once

#include <sys/socket.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "net/socket/SocketAddress.h"

int SocketGetLastError();
void SocketSetLastError(int code);
std::string SocketGetErrorString(int code);
int closesocket(int descriptor);
bool SocketSetNonblocking(int descriptor, bool on);
bool SocketGetNonblocking(int descriptor, bool* on);

// Thrown by the constructors that make a socket.
class SocketError : public std::runtime_error {
public:
    explicit SocketError(const std::string& operation, int code = SocketGetLastError())
        : std::runtime_error(operation + ": " + SocketGetErrorString(code)), m_code(code) {}

    int code() const { return m_code; }

private:
    int m_code;
};

// Owns a socket descriptor. A call that fails returns false and leaves the reason in GetLastError(). Wherever there is
// a `restart` flag, it repeats a call that a signal interrupted.
class Socket {
public:
    static constexpr int kNoHandle = -1;
    // None waits for ever.
    using Timeout = std::optional<std::chrono::milliseconds>;

    explicit Socket(int descriptor = kNoHandle) : m_handle(descriptor) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    virtual ~Socket() { Close(); }

    int Handle() const { return m_handle; }
    bool IsValid() const { return m_handle != kNoHandle; }
    void Attach(int descriptor);
    int Detach();
    bool Create(int family, int type, int protocol);
    bool Close();
    // Ends both directions, which also wakes a thread that is waiting on this socket.
    bool Shutdown();

    bool Bind(const SocketAddress& address);
    bool GetLocalAddress(SocketAddress* address) const;
    bool GetPeerAddress(SocketAddress* address) const;

    bool GetOption(int level, int name, void* value, socklen_t* length) const;
    bool GetOption(int level, int name, int* value) const;
    bool GetOption(int level, int name, bool* value) const;
    bool GetOption(int level, int name, linger* value) const;
    bool SetOption(int level, int name, const void* value, socklen_t length);
    bool SetOption(int level, int name, int value);
    bool SetOption(int level, int name, bool value) { return SetOption(level, name, static_cast<int>(value)); }
    bool SetOption(int level, int name, const linger& value);

    // The pending error, as after a non-blocking connect.
    bool GetError(int* code) const;
    bool SetBlocking(bool on);
    bool GetBlocking(bool* on) const;
    static bool SetCloexec(int descriptor, bool on);
    bool SetLinger(bool on, int seconds);
    bool SetKeepAlive(bool on);
    bool SetTcpKeepAliveOption(int idleSeconds, int intervalSeconds, int count);

    bool WaitReadable(Timeout timeout, bool restart = true) const;
    bool WaitWriteable(Timeout timeout, bool restart = true) const;

    static int GetLastError() { return SocketGetLastError(); }
    static void SetLastError(int code) { SocketSetLastError(code); }
    static bool IsInterruptedAndRestart(bool restart);
    static bool CheckError(int result, const char* /*operation*/) { return result == 0; }

protected:
    // The result of a system call that gives a negative number on failure.
    template <class Call>
    static auto retrying(bool restart, Call call) {
        auto result = call();
        while (result < 0 && IsInterruptedAndRestart(restart)) result = call();
        return result;
    }

    // Runs a system call that fills in an address and its length.
    template <class Call>
    static auto fillingAddress(SocketAddress* address, Call call) {
        socklen_t length = address->Capacity();
        const auto result = call(address->Address(), &length);
        if (result >= 0) address->SetLength(length);
        return result;
    }

private:
    bool wait(short events, Timeout timeout, bool restart) const;

    int m_handle;
};
