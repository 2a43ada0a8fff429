/*
 * Checks the list of attacks suffered by the player, and the replays and revenge battles started
 * from it. Simulated players attack through the session's controls, the pushes fill the battle
 * module, and the list is opened to read rows or press their buttons. Battles are played through
 * to their result panel and back out. The order matters: an attack has to arrive before the list
 * is opened, and the list is opened anew to see later changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "features/battle/sim/BattleModule.h"
#include "features/pvp/ui/BeBattledUI.h"
#include "toolkit/Popups.h"
#include "tools/drive/Session.h"

namespace {

// A limit for the wait in playBattle, not a duration: the wait ends as soon as a result panel
// shows.
constexpr float kLongestBattle = 1200;

// The attack history has no button that a player can reach, so these tests open it themselves.
class AttackHistory : public ::testing::Test {
protected:
    AttackHistory() { game.login(); }

    BattleModule& battles() { return *BattleModule::getInstance(); }

    // A simulated player of the lowest level, or of the highest, fights the player's line-up; the push arrives.
    // Whether the attacker won is kept in `attackerWon`.
    std::uint64_t attack(bool strongest = false) {
        const json::Value players = game.control("players")["players"];
        std::uint64_t chosen = 0;
        // Both starting values lie outside the expected levels, so the first simulated player is
        // accepted. A level equal to the best is skipped, so the earliest wins a tie: of levels 5,
        // 3 and 3, the weakest is the second player.
        int best = strongest ? -1 : 1000;
        for (const auto& player : players) {
            const int level = json::getInt(player, "level");
            if (!json::getBool(player, "simulated") || (strongest ? level <= best : level >= best)) continue;
            best = level;
            chosen = json::getUInt64(player, "user_id");
        }
        // Counted before the attack is made, so a push that arrives at once is still recognised as
        // new.
        const int pushes = game.posted(Event::BeingBattled);
        attackerWon = json::getBool(game.control("attack", json::object({{"attacker", json::decimal(chosen)}})), "won");
        game.waitUntil([&] { return game.posted(Event::BeingBattled) > pushes; }, "the push of the attack");
        game.settle();
        return chosen;
    }

    void openList() {
        openPopup(BeBattledUI::create());
        game.settle();
    }

    // Plays the battle that is under way to its result panel, and taps through it back to the home scene. With
    // TARVEL_SHOTS set, a named panel is saved there.
    std::string playBattle(const std::string& shot = "") {
        game.wait(":BattleScene");
        game.waitUntil(
            [&] { return game.visible("winPanel") || game.visible("losePanel") || game.visible(":BattlePVPWin"); },
            "a result panel", kLongestBattle);
        // Three panels can end the wait, but only losePanel means a defeat; both others count as a
        // win.
        const std::string outcome = game.visible("losePanel") ? "lose" : "win";
        game.advance(1.5f);
        if (const char* folder = std::getenv("TARVEL_SHOTS"); folder && !shot.empty()) {
            game.shot(std::string(folder) + "/" + shot + ".png");
        }
        // The condition does the work as well as the check. Each call that still finds the battle
        // scene taps a card if one can be taken, taps near the edge of the screen, and lets half a
        // second pass; the next call looks again.
        game.waitUntil(
            [&] {
                if (!game.visible(":BattleScene")) return true;
                if (game.canTap("card2")) game.tap("card2");
                game.tapAt({320, 12});
                game.advance(0.5f);
                return false;
            },
            "the battle to be left", 60);
        game.settle();
        return outcome;
    }

    int rows() const {
        // Cells are numbered from 1 and counted without gaps, so the first missing number ends the
        // count and an empty list gives 0.
        int count = 0;
        while (game.visible(":BeBattledCell[" + std::to_string(count + 1) + "]")) ++count;
        return count;
    }

    drive::Session game{{.veteran = true}};
    // Overwritten by each attack, so it has to be read before the next one.
    bool attackerWon = false;
};

TEST_F(AttackHistory, KeepsTheLastThreeAttacksInTheirSlots) {
    openList();
    EXPECT_EQ(rows(), 0);
    game.tap("closeBtn");

    // One attack more than there are slots: the total stays at 3, and the current count is 1, as 4
    // attacks round 3 slots would leave it.
    for (int i = 0; i < 4; ++i) attack();
    EXPECT_EQ(battles().getTotalBeBattledCount(), 3);
    EXPECT_EQ(battles().getNowBeBattledCount(), 1);
    openList();
    EXPECT_EQ(rows(), 3);
    EXPECT_TRUE(game.text(":BeBattledCell[1]/name").ends_with(" attacked you"));
    if (const char* folder = std::getenv("TARVEL_SHOTS")) game.shot(std::string(folder) + "/attack-history.png");

    // A private word closes the list.
    const int asked = game.posted(Event::StartPrivateChat);
    // The count taken before the tap shows that exactly one chat was started by it.
    game.tap(":BeBattledCell[2]/siliaoBtn");
    EXPECT_EQ(game.posted(Event::StartPrivateChat), asked + 1);
    EXPECT_FALSE(game.visible(":BeBattledUI"));
}

TEST_F(AttackHistory, AReplaySendsNothingAndEndsWithItsResult) {
    attack();
    openList();
    // The session's record keeps growing, so its length here marks where the replay begins; only
    // what follows it is examined below.
    const std::size_t before = game.sent().size();
    const int results = game.posted(Event::BattleRewardsReady);
    game.tap(":BeBattledCell[1]/seeBackBtn");
    EXPECT_FALSE(game.visible(":BeBattledUI"));
    playBattle();
    EXPECT_EQ(game.posted(Event::BattleRewardsReady), results + 1);
    EXPECT_FALSE(game.visible(":BattleScene"));
    // The replay mark must be gone after leaving, or a later real battle could be taken for a
    // replay.
    EXPECT_FALSE(battles().isSeeBack());
    // Commands as such are allowed during a replay. What must not appear is a battle result, which
    // would report the recorded fight as a new one.
    const std::vector<Command> during(game.sent().begin() + static_cast<std::ptrdiff_t>(before), game.sent().end());
    EXPECT_TRUE(std::ranges::none_of(during, [](Command command) {
        return command == Command::ChallengeBattleResult || command == Command::ArenaBattleResult ||
               command == Command::StageBattleResult || command == Command::MatchBattleResult;
    }));
}

// The attacker fights from the left, as in the record; whoever wins, the panel is the battle's own outcome.
TEST_F(AttackHistory, AReplayEndsOnThePanelOfItsOutcome) {
    // The row counter lives across both rounds because the list keeps the first attack: the
    // strongest player's attack is replayed from row 1, the weakest's from row 2.
    for (int row = 1; const bool strongest : {true, false}) {
        attack(strongest);
        // Stops here if the fight went the other way, since the panel expected below is derived
        // from who was meant to win.
        ASSERT_EQ(attackerWon, strongest) << "the strongest player is meant to win, and the weakest to lose";
        openList();
        game.tap(":BeBattledCell[" + std::to_string(row++) + "]/seeBackBtn");
        const std::string outcome = strongest ? "win" : "lose";
        EXPECT_EQ(playBattle("replay-" + outcome), outcome);
    }
}

TEST_F(AttackHistory, AWonRevengeMarksTheAttackForTheNextOpening) {
    // The default picks a player of the lowest level, so that the revenge can be expected to
    // succeed; the test stops below if it does not.
    const std::uint64_t attacker = attack();
    openList();
    EXPECT_FALSE(game.visible(":BeBattledCell[1]/haveRevenge"));
    game.tap(":BeBattledCell[1]/fuchouBtn");
    EXPECT_EQ(json::getUInt64(game.request(Command::ChallengeBattle), "dest_user_id"), attacker);
    ASSERT_EQ(playBattle(), "win");
    EXPECT_EQ(game.request(Command::ChallengeBattleResult)["battle_type"].asInt(), 4);
    // The event carries the attacker's id as decimal text, which keeps all 64 bits.
    EXPECT_EQ(json::asString(game.lastPayload(Event::RevengeDone)), std::to_string(attacker));

    // The mark is looked for in a newly built list. By then the module no longer has a revenge
    // under way, which it shows as -1.
    openList();
    EXPECT_TRUE(game.visible(":BeBattledCell[1]/haveRevenge"));
    EXPECT_EQ(battles().getIsRevenge(), -1);
}

}  // namespace
