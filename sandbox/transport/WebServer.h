#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "sandbox/transport/WebPages.h"

namespace httplib {
class Server;
}

namespace sandbox {

// The HTTP port, on loopback and on threads of its own: the web pages and, when wanted, the test controls.
class WebServer {
public:
    using Control = std::function<json::Value(const std::string& name, const json::Value& arguments)>;

    // The threads that answer, each serving one connection at a time.
    static constexpr int workers = 3;
    // How long a connection may keep a thread waiting for its request, or for the next piece of one.
    static constexpr std::chrono::seconds silenceTimeout{1};

    // Port 0 is any free one. Without `control` there are no controls at all; with it, a control must carry
    // `controlToken` (sandbox/launch/ControlToken.h), which is at least as long as a new one, and a Host header that
    // names the loopback with this port. Throws when it cannot listen.
    WebServer(int port, Control control, std::string controlToken = {});
    ~WebServer();

    int port() const { return m_port; }

private:
    WebPages::Page runControl(const std::string& name, const std::string& body);
    void listen(int port);

    WebPages m_pages;
    Control m_control;
    std::string m_controlToken;
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace sandbox
