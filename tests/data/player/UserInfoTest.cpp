#include "data/player/UserInfo.h"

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

TEST_F(PlayerState, RegainsOnePointEachPeriodUpToTheLimit) {
    user().initUserInfo(json::object({{"stamina", 10},
                                      {"stamina_limit", 12},
                                      {"last_calc_stamina_time", now()},
                                      {"energy", 0},
                                      {"energy_limit", 5},
                                      {"last_calc_energy_time", now()}}));
    wait(299);
    EXPECT_EQ(user().getCurStamina(), 10);
    wait(1);
    EXPECT_EQ(user().getCurStamina(), 11);
    EXPECT_EQ(user().getCurEnergy(), 0);

    forgetPosts();
    wait(5000);
    const int filledAt = now();
    EXPECT_EQ(user().getCurEnergy(), 1) << "surplus time is dropped";
    EXPECT_THAT(posted(), Contains(Event::EnergyChanged));

    wait(300);
    EXPECT_EQ(user().getCurStamina(), 12);
    EXPECT_EQ(user().getLastCalcStaminaTime(), filledAt);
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
