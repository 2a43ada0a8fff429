/*
 * Feeds server answers straight into the shop and activity models, without any screen, and reads
 * back offers, player data, posted events and scheduled retries. A charge has a life of its own:
 * it begins with charge(), may be reported again after a refusal, and ends with one failure event
 * if it cannot go on. The tests about time freeze the engine's clock, move it by hand, and give it
 * back at the end, since it is shared by the whole process.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/player/UserInfo.h"
#include "data/tables/ChargeTables.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "features/shop/model/ActivitieRewardModule.h"
#include "features/shop/model/ShopHooks.h"
#include "features/shop/model/ShopModule.h"
#include "net/Net.h"
#include "tests/support/PlayerTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class ShopModels : public PlayerTest {
protected:
    // Both models are reached for before the test begins, as some tests give an answer without
    // having touched the model that must take it.
    ShopModels() {
        shop();
        activities();
    }

    // Fills a store with one offer for each number, all at a cost of 10 and with a freeze time of
    // 90.
    void stock(StoreType store, std::initializer_list<int> purchasesLeft) {
        json::Value offers(Json::arrayValue);
        for (const int left : purchasesLeft) {
            offers.append(
                json::object({{"item_type", 1}, {"item", item(Potion, 0)}, {"cost", 10}, {"valid_buy_count", left}}));
        }
        answer(Command::ShopItems, {{"store_type", static_cast<int>(store)}, {"freeze_time", 90}, {"item", offers}});
    }

    // The store is a plain number so that a test can name one that was not stocked. A latest price
    // of 0 leaves the cost of the offer alone.
    void bought(int store, int index, int latestPrice = 0) {
        answer(Command::BuyShopItem, {{"store_type", store}, {"del_pos", index}, {"latest_price", latestPrice}});
    }
};

TEST_F(ShopModels, APurchaseChangesOnlyTheOfferThatItNames) {
    stock(StoreType::Normal, {2, ShopItem::kUnlimited});
    stock(StoreType::MysteryHero, {5});
    const ShopItems& offers = shop().offers(StoreType::Normal);

    // The first offer goes from 2 purchases left to 1 and keeps its cost of 10. The second is
    // unlimited and stays so, but takes the new price of 15.
    bought(1, 0);
    bought(1, 1, 15);
    // None of these names an offer: index 2 is past the two in store 1, -1 is before them, and
    // stores 3 and 0 were not stocked. A cost of 99 would give away a wrong hit.
    for (const auto& [store, index] : {std::pair{1, 2}, {1, -1}, {3, 0}, {0, 0}}) bought(store, index, 99);

    EXPECT_THAT(posted(), Contains(Event::ShopItemBought));
    EXPECT_EQ(std::pair(offers[0]->purchasesLeft, offers[0]->cost), std::pair(1, 10));
    EXPECT_EQ(std::pair(offers[1]->purchasesLeft, offers[1]->cost), std::pair(ShopItem::kUnlimited, 15));
    EXPECT_EQ(shop().offerAt(StoreType::MysteryHero, 0)->purchasesLeft, 5);
    EXPECT_EQ(shop().freezeTime(StoreType::MysteryHero), 90);
}

TEST_F(ShopModels, GiftsSentByMailAreNotAppliedAndGetOneLine) {
    std::vector<std::string> lines;
    // The hook outlives the test and this one refers to a local, so the old one is kept and put
    // back at the end.
    const auto previous = std::exchange(shopHooks().showCheer, [&](const auto& shown) { lines = shown; });
    const auto award = json::object({{"diamond", 120}, {"gold", "5000"}, {"item", list({item(Potion, 1000, 3)})}});

    // A mail id means that the gift waits in the mailbox: gold stays at 1000. Diamonds become the
    // 280 of the answer, without the gift's 120 on top.
    answer(Command::ReportCharge,
           {{"first_award", award}, {"mail_id", list({1})}, {"vip_level", 2}, {"cur_diamond", 280}});
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(user().getUserGold(), 1000);
    EXPECT_EQ(user().getDiamond(), 280);

    // Without a mail the gift is applied, and its gold is the new total, so 5000 and not 6000. The
    // event carries the rise in VIP level, from 2 to 5.
    answer(Command::ReportCharge, {{"first_award", award}, {"vip_level", 5}, {"cur_diamond", 400}});
    EXPECT_EQ(user().getUserGold(), 5000);
    EXPECT_EQ(user().getDiamond(), 400);
    EXPECT_EQ(payloadInt(payloadOf(Event::ChargeCompleted)), 3);

    // The change from 5 to the smallest int does not fit in an int, so the event carries the
    // smallest int itself.
    answer(Command::ReportCharge, {{"vip_level", std::numeric_limits<int>::min()}, {"cur_diamond", 400}});
    EXPECT_EQ(payloadInt(payloadOf(Event::ChargeCompleted)), std::numeric_limits<int>::min());
    shopHooks().showCheer = previous;
}

TEST_F(ShopModels, AChargeWhoseAnswerCannotBeReadEndsAndOffersToReportAgain) {
    // The charge needs the id of a pack, which comes from this table.
    ChargeConfigManager::getInstance()->loadingConfig();
    shop().charge(ChargeConfigManager::getInstance()->getConfigArrary().front().ID, "order-1");

    post(Command::ReportCharge, "not json");
    step(2);
    EXPECT_THAT(posted(), Contains(Event::ChargeFailed)) << "which takes the waiting ring away";
    forgetPosts();
    // The same answer with no charge open, to show that the failure belongs to the charge and not
    // to the unreadable text.
    post(Command::ReportCharge, "not json");
    step(2);
    EXPECT_THAT(posted(), Not(Contains(Event::ChargeFailed))) << "no charge was waiting";
}

TEST_F(ShopModels, AChargeWaitingForARetryFailsWhenItsSessionEnds) {
    ChargeConfigManager::getInstance()->loadingConfig();
    // Counts the reports in the queue. Earlier ones may still be there, so the test compares the
    // count before and after the wait and does not expect zero.
    const auto reports = [] {
        return std::ranges::count(Net::getInstance()->queuedCommands(), int(Command::ReportCharge));
    };
    for (const Event ending : {Event::SessionInvalid, Event::Kicked}) {
        shop().charge(ChargeConfigManager::getInstance()->getConfigArrary().front().ID, "order-1");
        // The refusal leaves the charge waiting for its retry, which is the state that the end of
        // the session must clear.
        answer(Command::ReportCharge, {{"ret", 304}});
        forgetPosts();

        post(ending);
        EXPECT_THAT(posted(), Contains(Event::ChargeFailed)) << "and the alert offers to report it again";
        const auto before = reports();
        step(6);
        EXPECT_EQ(reports(), before) << "no retry goes out without a session";
        forgetPosts();
        post(ending);
        EXPECT_THAT(posted(), Not(Contains(Event::ChargeFailed))) << "no charge was waiting";
    }
}

// A refused report of a charge is made again while less than thirty seconds have passed since the charge began: the
// phone's clock set forward or back by hand meanwhile is no time passed.
TEST_F(ShopModels, AChargeIsReportedAgainForThirtySecondsOfTimePassed) {
    ChargeConfigManager::getInstance()->loadingConfig();
    const int pack = ChargeConfigManager::getInstance()->getConfigArrary().front().ID;
    // The limit is exclusive: a refusal after 29 seconds still leads to a retry, one after 30 does
    // not. Moving the time of day by an hour either way counts as nothing.
    const struct {
        const char* what;
        double set, passed;  // the time of day set by hand, and then the time passed, in seconds
        bool again;
    } cases[] = {
        {"at once", 0, 0, true},
        {"the clock set forward an hour alone", 3600, 0, true},
        {"the clock set back an hour", -3600, 0, true},
        {"twenty-nine seconds later", 0, 29, true},
        {"thirty seconds later", 0, 30, false},
    };
    // Frozen, so that the running time of the test itself cannot tip the 29 seconds over the
    // limit.
    engine::clock::freeze(1'781'000'000'000);
    for (const auto& [what, set, passed, again] : cases) {
        SCOPED_TRACE(what);
        shop().charge(pack, "order-1");
        engine::clock::setTimeOfDayBy(set);
        engine::clock::advance(passed);
        forgetPosts();
        answer(Command::ReportCharge, {{"ret", 304}});
        // One of two things must follow a refusal: a retry is scheduled, or the failure is posted
        // once.
        EXPECT_EQ(engine::Scheduler::instance().isScheduled(&shop(), "retry"), again);
        EXPECT_EQ(std::ranges::count(posted(), Event::ChargeFailed), again ? 0 : 1);
        if (!again) continue;
        // The attempt ends, so that the next case begins one afresh.
        engine::Scheduler::instance().unscheduleAll(&shop());
        // Thirty more seconds put the charge past its limit whatever the case added, so this
        // refusal ends it.
        engine::clock::advance(30);
        answer(Command::ReportCharge, {{"ret", 304}});
        EXPECT_THAT(posted(), Contains(Event::ChargeFailed));
    }
    engine::clock::useSystemTime();
}

// A refusal posts the error tip first and then the command's own event. An answer that cannot be
// read must not post that event.
TEST_F(ShopModels, OnlyARefusalPostsTheFailureEvent) {
    const std::pair<Command, Event> failures[] = {
        {Command::OnlineAwardStatus, Event::OnlineAwardStatusFailed},
        {Command::LevelAwards, Event::LevelAwardsFailed},
        {Command::SignInAwards, Event::SignInAwardsFailed},
        {Command::LoginAwards, Event::LoginAwardsFailed},
        {Command::MonthCardInfo, Event::MonthCardFinished},
        {Command::FreeStaminaStatus, Event::FreeStaminaStatusFailed},
    };
    for (const auto& [command, failure] : failures) {
        answer(command, {{"ret", 304}});
        EXPECT_THAT(posted(), ElementsAre(Event::ErrorTip, failure));
        forgetPosts();
        post(command, "not json");
        EXPECT_THAT(posted(), Not(Contains(failure)));
    }
}

// What is left of the wait for the next online award follows the time passed at once, as after the phone slept; a
// phone's clock set forward or back by hand, which the server's does not follow, neither shortens nor lengthens it,
// even once it was over. The game reads it while it runs, as the home page does each time it is built and when its
// countdown ends.
TEST_F(ShopModels, TheOnlineAwardsWaitFollowsTheClockWhenItJumps) {
    constexpr std::int64_t kWait = 600, kHour = 3600, kDay = 86400;
    struct Move {
        std::int64_t seconds;
        bool set = false;  // the time of day alone, as a phone's clock set by hand; else time passes
    };
    // The wait is 600 seconds and only passed time shortens it: a minute leaves 540, with or
    // without the clock being set as well. It never goes below 0, and an hour that ended it is not
    // undone by setting the clock back an hour.
    const struct {
        const char* what;
        std::vector<Move> moves;  // with a reading after each
        std::int64_t left;
    } cases[] = {
        {"a second", {{1}}, kWait - 1},
        {"a minute", {{60}}, kWait - 60},
        {"past the wait", {{kWait + 1}}, 0},
        {"a day", {{kDay}}, 0},
        {"three days", {{3 * kDay}}, 0},
        {"set back an hour", {{-kHour, true}}, kWait},
        {"a minute, then set back an hour", {{60}, {-kHour, true}}, kWait - 60},
        {"set back an hour, then a minute", {{-kHour, true}, {60}}, kWait - 60},
        {"an hour, then set back an hour", {{kHour}, {-kHour, true}}, 0},
        {"set forward a minute alone", {{60, true}}, kWait},
        {"set forward an hour alone", {{kHour, true}}, kWait},
        {"set forward an hour, then a minute", {{kHour, true}, {60}}, kWait - 60},
        {"set forward an hour, then set right", {{kHour, true}, {-kHour, true}}, kWait},
    };
    engine::clock::freeze(1'781'000'000'000);
    for (const auto& [what, moves, left] : cases) {
        SCOPED_TRACE(what);
        // Each case starts from a fresh answer, so nothing is left over from the moves of the one
        // before.
        answer(Command::OnlineAwardStatus, {{"next_recv_remain_time", kWait}, {"next_award_seq", 2}});
        for (const auto& [seconds, set] : moves) {
            const auto by = static_cast<double>(seconds);
            set ? engine::clock::setTimeOfDayBy(by) : engine::clock::advance(by);
            // The value is dropped on purpose. The reading itself is part of the case, as the
            // model has to stay right when it is asked between two moves.
            activities().getNowRemainTime();
        }
        EXPECT_EQ(activities().getNowRemainTime(), left);
        EXPECT_EQ(activities().onlineAwardPhase(), left > 0 ? OnlineAwardPhase::Waiting : OnlineAwardPhase::Claimable);
    }
    engine::clock::useSystemTime();
}

TEST_F(ShopModels, ARefusedListOfScriptsLeavesNone) {
    // The first entry has "enable" set and comes out as new; the second lacks the field and does
    // not.
    answer(Command::ScriptActivities, {{"dy_campaign", list({parse(R"({"enable": true})"), parse("{}")})}});
    ASSERT_EQ(activities().m_luaActivities.size(), 2u);
    EXPECT_TRUE(activities().m_luaActivities[0]->m_isNew);
    EXPECT_FALSE(activities().m_luaActivities[1]->m_isNew);

    answer(Command::ScriptActivities, {{"ret", 304}});
    EXPECT_TRUE(activities().m_luaActivities.empty());
}

}  // namespace
