#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Command.h"
#include "base/Json.h"

namespace sandbox {

// A blocking client that reads answers as strictly as the game does.
class WireClient {
public:
    struct Frame {
        Command command;
        bool bare = false;
        bool damaged = false;
        int result = -1;
        std::int64_t time = 0;
        int textKey = 0;
        json::Value body;
    };

    explicit WireClient(int port) : m_port(port) { reconnect(); }
    ~WireClient();
    WireClient(const WireClient&) = delete;

    void reconnect();
    void exchangeKeys();
    // The game's own way in, up to a connection to the game server that has had no key exchange.
    void login(const std::string& account);

    std::string frameOf(Command command, const std::string& text) const;
    void sendBytes(const std::string& bytes);
    // Nothing once the server has closed the connection, or has sent a frame larger than the game takes.
    std::optional<Frame> receive();
    std::optional<Frame> ask(Command command, const json::Value& body = json::object());

    std::string key;
    std::uint64_t checkCode = 0;
    std::uint64_t userId = 0;
    std::uint32_t sequence = 0;  // of every request from here on

private:
    int m_port;
    int m_socket = -1;
    std::string m_received;
};

}  // namespace sandbox
