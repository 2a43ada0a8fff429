#pragma once

#include <functional>
#include <memory>

namespace sandbox {

class Gateway;

// The game port, on loopback. The thread in run() is the only one that touches the gateway and the game.
// It listens from the start, so that clients may connect while the world still loads: they wait in the queue of
// the listening socket, and everything sent meanwhile is read once run() begins.
class TcpServer {
public:
    // Port 0 is any free one. Throws when it cannot listen.
    explicit TcpServer(int port);
    ~TcpServer();

    int port() const;
    void stopWhenInputEnds();
    // Serves the gateway until SIGINT or SIGTERM.
    void run(Gateway& gateway);
    // From any thread: run() returns, and calls waiting for it fail.
    void stop();
    // From another thread: has run() do the job, waits, and passes on what it throws. Before run() it waits too.
    void call(const std::function<void()>& job);

private:
    struct Loop;
    std::unique_ptr<Loop> m_loop;
};

}  // namespace sandbox
