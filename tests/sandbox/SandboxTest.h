#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "data/tables/ItemKinds.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Game.h"

namespace sandbox {

// The server's rules without its sockets, on the sample game, with a frozen clock and one new player who is online.
class SandboxTest : public ::testing::Test {
protected:
    static constexpr Seconds startTime = 20'000 * day + 12 * hour;

    SandboxTest() { restart({}); }

    // A server with these options, and a login to it.
    void restart(WorldOptions options);
    void becomeVeteran() { restart({.veteran = true}); }
    // Logs in, making a role named like the account if there is none.
    PlayerId login(const std::string& account);

    World& world() { return m_game->world(); }
    const Player& me() { return *world().find(m_me); }

    // The answer to a command, which must succeed.
    json::Value ask(Command command, const json::Value& body = json::object()) { return askAs(m_me, command, body); }
    json::Value askAs(PlayerId player, Command command, const json::Value& body = json::object());
    // The result of a command that may fail.
    RetCode resultOf(Command command, const json::Value& body = json::object());

    // Sets a scene by changing the player directly.
    void arrange(const std::function<void(Player&)>& change);
    void advance(Seconds seconds);
    // The first row of the item table with that ability.
    static int itemWith(AbilityType ability);

    std::unique_ptr<Game> m_game;
    PlayerId m_me = 0;
};

}  // namespace sandbox
