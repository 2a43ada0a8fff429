// A command that gives or takes value, sent again under the same sequence number: answered as before, done once.

#include "base/ValueCommands.h"
#include "tests/sandbox/SandboxTest.h"
#include "tests/support/Paths.h"

namespace sandbox {
namespace {

class Repeats : public SandboxTest {
protected:
    json::Value buySword(std::uint32_t sequence) {
        return m_game->handle(Command::BuySword, m_me, json::object(), Sending{77, sequence});
    }
    int swords() { return static_cast<int>(me().balance(Balance::Sword)); }
};

TEST_F(Repeats, EveryCommandThatGivesOrTakesNeedsARole) {
    for (const auto& [command, holdings] : valueCommands()) {
        const auto route = Rules::all().routes.find(command);
        if (route == Rules::all().routes.end()) continue;  // the game's, or a script's, that this server does not serve
        EXPECT_EQ(route->second.access, Rules::Access::Role) << static_cast<int>(command);
    }
}

// The answer is kept in the change's own transaction: a repeat after a restart of the server is still answered as
// before, and a refusal, which changed nothing, is not kept.
TEST_F(Repeats, WhatIsKeptOutlivesARestartAndARefusalIsNotKept) {
    const test::TempFolder folder;
    restart({.dataDir = folder.path()});
    arrange([](Player& player) {
        player.give(Balance::Diamond, 1000 - player.balance(Balance::Diamond));
        player.spend(Balance::Sword, player.balance(Balance::Sword));
    });
    const auto first = buySword(201);
    ASSERT_EQ(json::getInt(first, "ret"), 0);
    restart({.dataDir = folder.path()});
    EXPECT_EQ(buySword(201), first);
    EXPECT_EQ(swords(), 1);

    arrange([](Player& player) { player.spend(Balance::Diamond, player.balance(Balance::Diamond)); });
    const auto refused = json::getInt(buySword(202), "ret");
    EXPECT_NE(refused, 0);
    arrange([](Player& player) { player.give(Balance::Diamond, 1000); });
    EXPECT_EQ(json::getInt(buySword(202), "ret"), 0) << "done, now that it can be";
    EXPECT_EQ(swords(), 2);
}

}  // namespace
}  // namespace sandbox
