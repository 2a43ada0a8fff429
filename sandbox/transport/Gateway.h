#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sandbox/core/Game.h"
#include "sandbox/transport/Faults.h"
#include "sandbox/transport/Frames.h"

namespace tarvel {
class TarvelPacket;
}

namespace sandbox {

// A client's connection, as the gateway sees it.
class Peer {
public:
    virtual ~Peer() = default;
    // Bytes go out in the order of the calls, each after its own pause.
    virtual void send(std::string bytes, int pauseMs) = 0;
    virtual void close() = 0;

    std::string exchangedKey;  // empty on a connection that relies on its session's key
};

// Turns frames into commands and answers into frames. It owns the keys and the sessions, which a restart forgets.
class Gateway {
public:
    explicit Gateway(Game& game) : m_game(game) {}

    // "host:port", where a login sends the client next.
    void setAddress(std::string address) { m_address = std::move(address); }

    void receive(Peer& peer, std::string_view frame);
    void forget(const Peer& peer);
    void tick();
    // Its own controls, and the game's. Throws std::runtime_error.
    json::Value control(const std::string& name, const json::Value& arguments);

private:
    struct Session {
        PlayerId player = 0;
        std::string key;
        bool kicked = false;
        Peer* peer = nullptr;
    };

    Session* sessionOf(const tarvel::TarvelPacket& packet);
    void attach(Session& session, Peer& peer);
    void detach(Session& session);
    void kick(PlayerId player);

    json::Value answerTo(Peer& peer, const tarvel::TarvelPacket& packet, const std::string& key, const Fault& fault);
    json::Value exchangeKeys(Peer& peer, const json::Value& body);
    void openSession(json::Value& loginAnswer, const std::string& key);
    // Never a frame larger than a game takes: such an answer becomes a refusal, and such a push is lost.
    void send(Peer& peer, Answer answer, const std::string& key, const Fault& fault, bool isPush = false);
    void deliverPushes();

    Game& m_game;
    std::string m_address;
    std::map<std::uint64_t, Session> m_sessions;  // by check code
    Faults m_faults;
};

}  // namespace sandbox
