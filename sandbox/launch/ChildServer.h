#pragma once

#include <json/value.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace sandbox {

// tarvel-sandbox as a child process. It ends with this object, and with this process however that ends.
// Failures throw std::runtime_error with a message fit to show.
class ChildServer {
public:
    struct Options {
        std::string dataDir;   // empty: nothing is kept
        bool veteran = false;  // a new account starts with every feature open
        bool controls = false;
        std::optional<std::uint64_t> seed;
        std::optional<std::int64_t> frozenTime;  // the clock stands at this second until a control moves it
        int port = 0;                            // 0: any free one
        int httpPort = 0;
        std::string program;  // empty: the one beside the running program
    };

    // Returns once the server listens. It may still be loading its world then, and answers when that is done.
    explicit ChildServer(Options options);
    ~ChildServer();
    ChildServer(const ChildServer&) = delete;
    ChildServer& operator=(const ChildServer&) = delete;

    int port() const { return m_options.port; }
    int httpPort() const { return m_options.httpPort; }
    std::string address() const;  // "127.0.0.1:port"
    std::string webHost() const;  // "http://127.0.0.1:port"

    // Runs a test control (docs/local-server.md) and returns its result. Only this object knows the token that the
    // child takes them with.
    Json::Value control(const std::string& name, const Json::Value& arguments = Json::objectValue) const;

    // Ends the server as a player's quit does: it finishes the command at hand and closes its world, so that nothing
    // is left in the world's log. It is killed when it has not ended within a bound.
    void stop();
    // Ends the server without warning, as a crash would. start() brings it back on the same ports.
    void kill();
    void start();
    bool isRunning() const { return m_process > 0; }

private:
    void awaitReady(int output);

    Options m_options;
    std::string m_controlToken;  // handed to the child, which takes no control without it
    int m_process = -1;
    int m_lifeline = -1;  // the child's standard input; it leaves when this closes
};

}  // namespace sandbox
