#include "data/player/UserInfo.h"

#include <algorithm>

#include "base/TarvelTime.h"
#include "data/DataHooks.h"
#include "data/player/TipsModule.h"
#include "data/tables/PowerUpTables.h"
#include "engine/core/Clock.h"
#include "tests/support/PlayerTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PlayerState : public PlayerTest {
protected:
    PlayerState() {
        engine::clock::freeze(1'700'000'000'000);
        TarvelTime::getInstance()->forget();
        TarvelTime::getInstance()->updateTime(1'700'000'000);
    }
    ~PlayerState() override { engine::clock::useSystemTime(); }

    static int now() { return static_cast<int>(serverTime()); }

    // Lets the time pass in one piece, and then one tick run.
    static void wait(int seconds) {
        engine::clock::advance(seconds);
        step(1);
    }
};

TEST_F(PlayerState, ReadsTheUserInfo) {
    user().setSubVersion(2);
    user().setChargedState({1, 0});
    user().initUserInfo(parse(R"({"nick_name": "Wren", "level": 3, "exp": "250", "gold": "5000000000", "ranking": 37,
        "max_valid_tran_id": 9, "guild_info": {"guild_id": "0", "guild_name": "Gone", "disable": true}})"));

    EXPECT_EQ(user().getNickName(), "Wren");
    EXPECT_EQ(user().getUserGold(), 5'000'000'000);
    EXPECT_EQ(user().getCurLevelExp(), 50u);
    EXPECT_EQ(user().getTotalExp(), 100);
    EXPECT_EQ(user().getSPVPOldRank(), 37);
    EXPECT_EQ(user().getMaxValidTranId(), 2u) << "the research table ends there";
    EXPECT_TRUE(user().getGuildInfo()->disabled);
    EXPECT_EQ(user().getGuildInfo()->name, "");
    EXPECT_EQ(user().getSubVersion(), 2) << "kept when absent";
    EXPECT_THAT(user().getChargedState(), ElementsAre(1, 0));
}

TEST_F(PlayerState, ExtremeAmountsStopAtTheEndsOfTheTotals) {
    constexpr int kMost = std::numeric_limits<int>::max();
    user().setDiamond(kMost - 100);
    user().addCost(CURRENCY_TYPE_DIAMOND, 1000);
    EXPECT_EQ(user().getDiamond(), kMost);
    user().addDiamond(std::numeric_limits<int>::min());
    user().addDiamond(std::numeric_limits<int>::min());
    EXPECT_EQ(user().getDiamond(), std::numeric_limits<int>::min());
    user().setCost(CURRENCY_TYPE_DIAMOND, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(user().getDiamond(), kMost);

    user().setUserGold(std::numeric_limits<std::int64_t>::max());
    user().addGold(1);
    EXPECT_EQ(user().getUserGold(), std::numeric_limits<std::int64_t>::max());
    user().setTotalStamina(kMost);
    user().setCurStamina(kMost);
    user().addStamina(kMost);
    EXPECT_EQ(user().getCurStamina(), kMost);
}

// Stamina a point every 300 s, energy every 600 s. After the clock jumps, as when the phone slept, all that is due
// comes at once, up to the limit, and the part of a period left over still counts; a clock set back credits nothing.
TEST_F(PlayerState, RegainsEveryWholePeriodAtOnceAfterTheClockJumps) {
    struct Case {
        const char* what;
        int stamina;
        double jump;
        int regained;
        std::int64_t creditMoves;
        int energy;  // from none
    };
    constexpr int kDay = 86'400;
    const Case cases[] = {
        {"a second", 10, 1, 0, 0, 0},
        {"an interval", 10, 300, 1, 300, 0},
        {"a day", 10, kDay, 288, 288 * 300, 144},
        {"three days, past the limit", 10, 3 * kDay, 490, 490 * 300, 432},
        {"already above the limit", 600, 3 * kDay, 0, 0, 432},
        {"the clock moved back an hour", 10, -3600, 0, 0, 0},
    };
    for (const auto& [what, stamina, jump, regained, creditMoves, energy] : cases) {
        const std::int64_t lastCredit = now() - 100;
        user().initUserInfo(json::object({{"stamina", stamina},
                                          {"stamina_limit", 500},
                                          {"last_calc_stamina_time", lastCredit},
                                          {"energy", 0},
                                          {"energy_limit", 500},
                                          {"last_calc_energy_time", lastCredit}}));
        forgetPosts();
        engine::clock::advance(jump);
        step(1);
        EXPECT_EQ(user().getCurStamina(), stamina + regained) << what;
        EXPECT_EQ(user().getLastCalcStaminaTime(), lastCredit + creditMoves) << what;
        EXPECT_EQ(user().getCurEnergy(), energy) << what;
        EXPECT_EQ(std::ranges::count(posted(), Event::EnergyChanged) > 0, energy > 0) << what;
        engine::clock::advance(-jump);
    }

    // A last credit an hour ahead, as a server gives whose clock was set back: the first point comes only once the
    // clock has passed it by a period.
    const std::int64_t lastCredit = now() + 3600;
    user().initUserInfo(
        json::object({{"stamina", 10}, {"stamina_limit", 500}, {"last_calc_stamina_time", lastCredit}}));
    wait(1);
    EXPECT_EQ(user().getCurStamina(), 10);
    wait(3600 + 298);
    EXPECT_EQ(user().getCurStamina(), 10);
    wait(1);
    EXPECT_EQ(user().getCurStamina(), 11);
    EXPECT_EQ(user().getLastCalcStaminaTime(), lastCredit + 300);
}

// A full meter's clock stands still, as the server counts it: once spent, one point is due at once at most.
TEST_F(PlayerState, AMeterSpentFromFullRegainsOnePointAtOnce) {
    user().initUserInfo(json::object({{"stamina", 500}, {"stamina_limit", 500}, {"last_calc_stamina_time", now()}}));
    wait(3 * 86'400);
    EXPECT_EQ(user().getCurStamina(), 500);

    user().setCurStamina(490);  // as a battle's award sets it
    wait(1);
    EXPECT_EQ(user().getCurStamina(), 491);
    wait(298);
    EXPECT_EQ(user().getCurStamina(), 491);
    wait(1);
    EXPECT_EQ(user().getCurStamina(), 492);
}

// The server credits what is due before it handles a request, so a total that it answers before the tick has run
// already holds the points due: taking it moves the last credit on as the server did, and a meter that then fell is
// not given one of them again.
TEST_F(PlayerState, ATotalAnsweredBeforeTheTickHoldsThePointsDue) {
    struct Case {
        const char* what;
        bool energy;
        int total;  // from 128, the period and a half later
        int afterTheRestOfThePeriod;
    };
    const Case cases[] = {
        {"stamina spent", false, 124, 125},
        {"stamina given", false, 179, 180},
        {"stamina spent as much as came", false, 128, 129},
        {"energy spent", true, 124, 125},
        {"energy given", true, 179, 180},
    };
    for (const auto& [what, energy, total, afterTheRestOfThePeriod] : cases) {
        const int period = energy ? 600 : 300;
        const std::int64_t lastCredit = now();
        user().initUserInfo(json::object({{"stamina", 128},
                                          {"stamina_limit", 500},
                                          {"last_calc_stamina_time", lastCredit},
                                          {"energy", 128},
                                          {"energy_limit", 500},
                                          {"last_calc_energy_time", lastCredit}}));
        engine::clock::advance(period * 3 / 2);  // no tick: the answer comes first
        energy ? user().setCurEnergy(total) : user().setCurStamina(total);
        const auto held = [&] { return energy ? user().getCurEnergy() : user().getCurStamina(); };
        const auto credited = [&] { return energy ? user().getLastCalcEnergyTime() : user().getLastCalcStaminaTime(); };
        EXPECT_EQ(credited(), lastCredit + period) << what;
        wait(0);
        EXPECT_EQ(held(), total) << what;
        wait(period / 2 - 1);
        EXPECT_EQ(held(), total) << what;
        wait(1);
        EXPECT_EQ(held(), afterTheRestOfThePeriod) << what;
        engine::clock::advance(-period * 2);
    }
}

TEST_F(PlayerState, AVipLevelRaisesTheStaminaLimit) {
    post(Event::VipUpgraded, 1);
    EXPECT_EQ(user().getVipLevel(), 1);
    EXPECT_EQ(user().getTotalStamina(), 65);

    user().addStamina(100);
    EXPECT_EQ(user().getCurStamina(), 65);
}

TEST_F(PlayerState, APurchaseLeavesWhatTheServerSays) {
    answer(Command::BuyStamina, {{"cur_stamina", 60}, {"currency", 1}, {"remain_val", "1500"}});
    EXPECT_EQ(user().getCurStamina(), 60);
    EXPECT_EQ(user().getUserGold(), 1500);
    EXPECT_EQ(user().getDiamond(), 100);

    answer(Command::BuySword, {{"cur_sword", 3}, {"currency", 2}, {"remain_val", "70"}});
    EXPECT_EQ(user().getSword(), 3);
    EXPECT_EQ(user().getDiamond(), 70);
    EXPECT_THAT(posted(), ElementsAre(Event::SwordsBought));

    forgetPosts();
    wait(1);
    EXPECT_THAT(posted(), Contains(Event::HeaderValuesChanged));
}

TEST_F(PlayerState, AQueryOrARefusalBuysNothing) {
    answer(Command::BuyStamina, {{"buy_stamina_times", 2}, {"currency", 1}});
    EXPECT_EQ(user().getLastStaminaTimes(), 2);
    EXPECT_THAT(posted(), IsEmpty());

    answer(Command::BuyStamina, {{"ret", 272}, {"currency", 1}});
    EXPECT_THAT(posted(), ElementsAre(Event::ErrorTip));
    EXPECT_EQ(user().getUserGold(), 1000);
}

TEST_F(PlayerState, TheServerReplacesThePowerUpCostsOnlyWithAWholeTable) {
    const auto costOfFirstLevel = [] { return PowerUpCostManager::getInstance()->getCost(1, 1).cost; };
    answer(Command::TableData, {{"data", R"({"1": {"1": {"cost": 7}}})"}});
    EXPECT_EQ(costOfFirstLevel(), 7);

    answer(Command::TableData, {{"data", R"({"1": {"1": {"cost": 8}})" + std::string(70'000, ' ') + "}"}});
    EXPECT_EQ(costOfFirstLevel(), 7);
}

TEST_F(PlayerState, ABadgePushChangesOnlyWhatItNames) {
    auto& badges = *TipsModule::getInstance();
    answer(Command::TodoStatus, {{"unread_mails", 1}, {"free_call_times", 2}, {"level_award", 4}});
    answer(Command::TodoStatusPush, {{"unread_mails", 3}});
    EXPECT_EQ(badges.getUnreadMail(), 3u);
    EXPECT_EQ(badges.getLevelAward(), 4u);
    EXPECT_TRUE(badges.getFreeCards());

    answer(Command::TodoStatusPush, {{"free_call_times", 0}});
    EXPECT_FALSE(badges.getFreeCards());
}

// What screens keep of a role goes only when a login brings another: a player on another realm, or another player.
// The same role again, as when the connection comes back, keeps it.
TEST_F(PlayerState, ScreensForgetARoleOnlyWhenAnotherLogsIn) {
    int forgotten = 0;
    dataHooks().forgetRole.push_back([&] { ++forgotten; });
    const auto logIn = [&](int realm, const char* player) {
        const int before = forgotten;
        user().setServerID(realm);
        answer(Command::GameLogin, {{"user_id", player}, {"has_role", true}});
        answer(Command::UserInfo, {{"nick_name", "Wren"}});
        return forgotten - before;
    };
    logIn(1, "5");
    const struct {
        int realm;
        const char* player;
        int forgets;
    } logins[] = {{1, "5", 0}, {2, "5", 1}, {2, "6", 1}, {2, "6", 0}, {1, "5", 1}};
    for (const auto& login : logins) {
        EXPECT_EQ(logIn(login.realm, login.player), login.forgets) << login.realm << " " << login.player;
    }
    dataHooks().forgetRole.pop_back();

    // The power of a place that the next role's line-up does not fill is not counted for it.
    user().setFighting(2, 500);
    logIn(1, "5");
    EXPECT_EQ(user().getTotalFighing(), 500);
    logIn(2, "6");
    EXPECT_EQ(user().getTotalFighing(), 0);
}

TEST_F(PlayerState, ARefusedLoginSaysWhy) {
    const std::pair<RetCode, Event> cases[] = {{RetCode::E_SYSTEM_BUSY, Event::RequestChannelLogin},
                                               {RetCode::E_BANNED, Event::TextTip},
                                               {RetCode::E_SYSTEM_MAINTAIN, Event::ErrorTip}};
    for (const auto& [code, event] : cases) {
        answer(Command::GameLogin, {{"ret", static_cast<int>(code)}});
        EXPECT_THAT(posted(), ElementsAre(event));
    }

    answer(Command::GameLogin, {{"system_busy", true}, {"user_id", "77"}});
    EXPECT_THAT(posted(), ElementsAre(Event::TextTip));
    EXPECT_NE(user().getUserId(), 77);
}

}  // namespace
