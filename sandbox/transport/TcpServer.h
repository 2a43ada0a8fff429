#pragma once

#include <functional>
#include <memory>

namespace sandbox {

class Gateway;

// The game port, on loopback. The thread in run() is the only one that touches the gateway and the game.
class TcpServer {
public:
    // Port 0 is any free one. Throws when it cannot listen.
    TcpServer(Gateway& gateway, int port);
    ~TcpServer();

    int port() const;
    void stopWhenInputEnds();
    // Until SIGINT or SIGTERM.
    void run();
    // From another thread: has run() do the job, waits, and passes on what it throws.
    void call(const std::function<void()>& job);

private:
    struct Loop;
    std::unique_ptr<Loop> m_loop;
};

}  // namespace sandbox
