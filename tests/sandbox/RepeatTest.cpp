// A command that gives or takes value, sent again under the same sequence number: answered as before, done once.

#include <sqlite3.h>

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

// What a trial of every command draws is undone with the rest of what it did.
TEST_F(Repeats, ATrialOfACommandLeavesTheDiceAsTheyWere) {
    becomeVeteran();
    Random dice = world().random();
    for (const auto& route : Rules::all().routes) m_game->tryOut({{route.first, json::object()}}, m_me);
    EXPECT_EQ(world().random().next(), dice.next());
}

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

// What changes a guild or a friend, and not the player's own totals, is answered as before too: a guild upgraded
// once, its credits taken once, and a friend's gift not refused as already sent.
TEST_F(Repeats, AGuildsUpgradeAndAFriendsGiftAreDoneOnce) {
    becomeVeteran();
    ask(Command::CreateGuild, json::object({{"guild_name", "Foxes"}, {"hire_content", "x"}}));
    m_game->control("guild", json::object({{"user_id", json::decimal(m_me)}, {"credits", 1000000}}));
    const auto guild = [&] { return ask(Command::GuildInfo, json::object({{"guild_id", "0"}}))["guild_info"]; };
    const auto level = json::getInt(guild(), "guild_level");
    const auto credits = json::getInt(guild(), "guild_credits");
    const auto upgrade = m_game->handle(Command::UpgradeGuild, m_me, json::object(), Sending{77, 301});
    ASSERT_EQ(json::getInt(upgrade, "ret"), 0);
    const auto paid = credits - json::getInt(guild(), "guild_credits");
    EXPECT_EQ(m_game->handle(Command::UpgradeGuild, m_me, json::object(), Sending{77, 301}), upgrade);
    EXPECT_EQ(json::getInt(guild(), "guild_level"), level + 1);
    EXPECT_EQ(credits - json::getInt(guild(), "guild_credits"), paid);

    const auto buddies = ask(Command::FriendList)["buddy"];
    ASSERT_GT(json::size(buddies), 0U);
    const json::Value to = json::object({{"dest_user_id", json::getString(json::at(buddies, 0), "user_id")}});
    const auto gift = m_game->handle(Command::SendStaminaGift, m_me, to, Sending{77, 302});
    ASSERT_EQ(json::getInt(gift, "ret"), 0);
    EXPECT_EQ(m_game->handle(Command::SendStaminaGift, m_me, to, Sending{77, 302}), gift);
}

// A world that an earlier server wrote keeps no answers in its players: it opens, they play on, and what they do from
// then on is kept.
TEST_F(Repeats, AWorldWrittenBeforeAnswersWereKeptOpensAndPlays) {
    const test::TempFolder folder;
    restart({.dataDir = folder.path()});
    arrange([](Player& player) {
        player.give(Balance::Diamond, 1000 - player.balance(Balance::Diamond));
        player.spend(Balance::Sword, player.balance(Balance::Sword));
    });
    ASSERT_EQ(json::getInt(buySword(201), "ret"), 0);
    m_game.reset();

    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() + "/world.db").c_str(), &file), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(file,
                           "UPDATE documents SET json = json_remove(json, '$.state.answered') "
                           "WHERE json_type(json, '$.state.answered') IS NOT NULL",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(file), 1) << "the one player who had bought";
    sqlite3_close(file);

    restart({.dataDir = folder.path()});
    EXPECT_EQ(swords(), 1);
    EXPECT_EQ(json::getInt(buySword(201), "ret"), 0) << "nothing was kept of the first sending, so it is done again";
    EXPECT_EQ(swords(), 2);
    const auto next = buySword(202);
    EXPECT_EQ(buySword(202), next);
    EXPECT_EQ(swords(), 3);
}

}  // namespace
}  // namespace sandbox
