/*
 * Decodes each frame into a packet, settles which key and session it belongs to, has the game
 * answer it, and sends the answer followed by the pushes the game has queued. A client exchanges a
 * key, then logs in, which opens a session under a new check code; later frames find that session
 * and attach it to their connection. Sessions, faults and the game are used without a lock, so
 * calls must come from one thread.
 */
#include "sandbox/transport/Gateway.h"

#include <algorithm>

#include "base/Deployment.h"
#include "engine/core/Log.h"
#include "net/wire/KeyExchange.h"
#include "net/wire/PacketCipher.h"
#include "net/wire/TarvelPacket.h"
#include "sandbox/core/Rules.h"
#include "sandbox/core/Secrets.h"

namespace sandbox {
namespace {

constexpr std::size_t sessionKeySize = 16;
constexpr int pauseBetweenPiecesMs = 2;

json::Value resultOnly(RetCode code) {
    return json::object({{"ret", static_cast<int>(code)}});
}

Command commandOf(const tarvel::TarvelPacket& packet) {
    return static_cast<Command>(packet.cmd());
}

// A chat line and a bounty's progress come with no result of their own; every other push carries "ret".
bool carriesNoResult(Command command) {
    return command == Command::ChatPush || command == Command::BountyPush;
}

bool carriesPreLoginCode(Command command) {
    return command == Command::GuestAccount || command == Command::AccountLogin || command == Command::Register ||
           command == Command::ServerList;
}

}  // namespace

void Gateway::receive(Peer& peer, std::string_view frame) {
    tarvel::TarvelPacket packet;
    if (!packet.Unpack(frame)) return peer.close();
    const auto command = commandOf(packet);

    // Taken once, so that one fault governs the whole exchange: a drop before handling leaves the
    // game untouched, while any other drop is carried out in send(), after the game has acted.
    const auto fault = m_faults.take(command);
    if (fault.drop == Fault::Drop::BeforeHandling) return peer.close();

    std::string key;
    if (command != Command::KeyExchange) {
        const auto* session = sessionOf(packet);
        // The session's key serves a client that reconnected without a new exchange. It is copied,
        // because a login can erase the session it came from before the answer is enciphered.
        key = peer.exchangedKey.empty() && session ? session->key : peer.exchangedKey;
    }
    auto body = fault.refusal ? resultOnly(*fault.refusal) : answerTo(peer, packet, key, fault);
    send(peer, {.command = command, .body = std::move(body)}, key, fault);
    deliverPushes();
}

json::Value Gateway::answerTo(Peer& peer, const tarvel::TarvelPacket& packet, const std::string& key,
                              const Fault& fault) {
    const auto command = commandOf(packet);
    const bool isExchange = command == Command::KeyExchange;
    if (!isExchange && key.empty()) return resultOnly(RetCode::E_INVALID_SESSION);

    const auto request = readRequest(packet.content(), key);
    // The content must be enciphered exactly when the command is not the key exchange: a bare
    // login and an enciphered exchange are both turned down.
    if (!request || tarvel::isEnciphered(packet.content()) == isExchange) return resultOnly(RetCode::E_INVALID_PACKET);
    const auto& body = request->body;
    if (isExchange) return exchangeKeys(peer, body);

    if (!Game::needsSession(command)) {
        if (carriesPreLoginCode(command) && packet.check_code() != deployment().preLoginCheckCode) {
            return resultOnly(RetCode::E_INVALID_PACKET);
        }
        auto answer = m_game.handle(command, 0, body);
        if (command == Command::GameLogin && json::has(answer, "user_id")) openSession(answer, key);
        return answer;
    }

    auto* session = sessionOf(packet);
    if (!session) return resultOnly(RetCode::E_INVALID_SESSION);
    // Checked before attach(), which would otherwise put the kicked client back online.
    if (session->kicked) return resultOnly(RetCode::E_GRAB_LOGIN);
    // The client may have exchanged a new key since; pushes are enciphered with the session's
    // copy, so it must follow.
    session->key = key;
    attach(*session, peer);
    const auto sending =
        fault.unremembered ? std::nullopt : std::optional(Sending{packet.check_code(), request->sequence});
    return m_game.handle(command, session->player, body, sending);
}

json::Value Gateway::exchangeKeys(Peer& peer, const json::Value& body) {
    auto key = secrets::bytes(sessionKeySize);
    const auto sealed = tarvel::sealSessionKey(json::getString(body, "pub_key"), key);
    if (!sealed) return resultOnly(RetCode::E_INVALID_PACKET);
    // Stored only once the sealing has worked, so a bad public key leaves the earlier key in
    // force. This answer still goes out bare, as receive() chose its key beforehand.
    peer.exchangedKey = std::move(key);
    auto answer = resultOnly(RetCode::OK);
    answer["encrypt_key"] = *sealed;
    return answer;
}

void Gateway::openSession(json::Value& loginAnswer, const std::string& key) {
    const PlayerId player = json::getUInt64(loginAnswer, "user_id");
    // Before the new session is added, or it would be kicked along with the old. The new one has
    // no peer yet, so pushes reach it only after a command has attached it.
    kick(player);
    const auto checkCode = secrets::checkCode();
    m_sessions[checkCode] = {.player = player, .key = key};
    loginAnswer["check_code"] = json::decimal(checkCode);
    loginAnswer["server_addr"] = m_address;
}

// The session stays, so that its client learns why it is turned away; those kicked before it go.
void Gateway::kick(PlayerId player) {
    // Leaves a player at most one live and one kicked session: on a third login the first session
    // is erased, the second is marked, and the third is added.
    std::erase_if(m_sessions, [&](const auto& entry) { return entry.second.player == player && entry.second.kicked; });
    for (auto& [code, session] : m_sessions) {
        if (session.player != player) continue;
        session.kicked = true;
        detach(session);
    }
}

// Both the check code and the player must match. The pointer holds until the session is erased, as
// a map does not move its entries.
Gateway::Session* Gateway::sessionOf(const tarvel::TarvelPacket& packet) {
    const auto entry = m_sessions.find(packet.check_code());
    return entry != m_sessions.end() && entry->second.player == packet.uid() ? &entry->second : nullptr;
}

void Gateway::attach(Session& session, Peer& peer) {
    // Goes before setOnline(), since it marks this very player offline when the session is already
    // on this peer.
    forget(peer);
    session.peer = &peer;
    m_game.world().setOnline(session.player, true);
}

void Gateway::detach(Session& session) {
    if (session.peer) m_game.world().setOnline(session.player, false);
    session.peer = nullptr;
}

void Gateway::forget(const Peer& peer) {
    for (auto& [code, session] : m_sessions) {
        if (session.peer == &peer) detach(session);
    }
}

void Gateway::send(Peer& peer, Answer answer, const std::string& key, const Fault& fault, bool isPush) {
    if (fault.drop != Fault::Drop::No) return peer.close();
    if (fault.mangle) Faults::mangle(answer.body, fault);
    answer.time = m_game.world().now();
    answer.text = fault.text;
    answer.damaged = fault.damage;

    auto frame = writeAnswer(answer, key);
    if (!frame) {
        // The game would take it for a damaged answer, or drop the connection and whatever else was on its way.
        engine::log::error("the {} of command {} is larger than a game takes", isPush ? "push" : "answer",
                           static_cast<int>(answer.command));
        if (isPush) return;
        frame = writeAnswer(
            {.command = answer.command, .body = resultOnly(RetCode::E_TRAN_PB_TO_JSON), .time = answer.time}, key);
    }
    // Rounded up, so there are never more pieces than ordered: 10 bytes in 3 pieces go as 4, 4 and
    // 2. `pieces` must be at least 1.
    const auto pieceSize = (frame->size() + fault.pieces - 1) / fault.pieces;
    for (std::size_t offset = 0; offset < frame->size(); offset += pieceSize) {
        peer.send(frame->substr(offset, pieceSize), offset == 0 ? fault.delayMs : pauseBetweenPiecesMs);
    }
}

void Gateway::deliverPushes() {
    for (auto& [to, command, body] : m_game.world().takePushes()) {
        if (!json::has(body, "ret") && !carriesNoResult(command)) body["ret"] = static_cast<int>(RetCode::OK);
        for (auto& [code, session] : m_sessions) {
            // A send may close the connection, which clears session.peer but erases no session, so
            // the loop stays valid.
            if (session.player == to && session.peer) send(*session.peer, {command, body}, session.key, {}, true);
        }
    }
}

void Gateway::tick() {
    m_game.tick();
    deliverPushes();
}

json::Value Gateway::control(const std::string& name, const json::Value& arguments) {
    auto result = json::object();
    if (name == "fault") {
        m_faults.order(arguments);
    } else if (name == "hostile") {
        m_faults.turnHostile(json::getDouble(arguments, "share"), json::getUInt64(arguments, "seed"));
        result["faults"] = m_faults.hostileCount();
    } else if (name == "commands") {
        // Those that a role may send, and all that this server answers, the key exchange among them.
        std::vector<int> commands;
        std::vector<int> served{static_cast<int>(Command::KeyExchange)};
        for (const auto& [command, route] : Rules::all().routes) {
            if (route.access == Rules::Access::Role) commands.push_back(static_cast<int>(command));
            served.push_back(static_cast<int>(command));
        }
        result["commands"] = json::array(commands);
        result["served"] = json::array(served);
    } else if (name == "kick") {
        kick(m_game.subjectOf(arguments));
    } else if (name == "expire") {
        // Detached first, so that the world sees the players go offline; after that their clients
        // get E_INVALID_SESSION, not the E_GRAB_LOGIN of a kick.
        for (auto& [code, session] : m_sessions) detach(session);
        m_sessions.clear();
    } else if (name == "disconnect") {
        // The sessions stay, so a client can come back on a new connection with the same check
        // code.
        for (auto& [code, session] : m_sessions) {
            if (session.peer) session.peer->close();
        }
    } else {
        result = m_game.control(name, arguments);
        deliverPushes();
    }
    return result;
}

}  // namespace sandbox
