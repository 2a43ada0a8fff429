// Rewards for reaching levels, signing in, staying online and coming back; free stamina; the scripted activities.

#include <algorithm>

#include "data/tables/ActivitieRewardConfigManager.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Tables.h"

namespace sandbox {
namespace {

using Kind = ActivitieRewardType;

constexpr int mealStamina = 50;
constexpr Seconds mealPeriod = 6 * hour;

// Lasts from day to day. The days are values of World::dayNumber(), so whether something happened
// today is a plain comparison.
struct Progress {
    std::map<Kind, std::set<int>> claimed;  // record ids
    int loginDays = 0;
    int lastLoginDay = 0;
    int lastSignInDay = 0;
    Seconds nextMealAt = 0;
    STORED_AS("activities", claimed, loginDays, lastLoginDay, lastSignInDay, nextMealAt)
};

// Kept in today(), so the claimed awards and the wait start over each day. A waitingSince of 0
// means that the wait has not begun.
struct OnlineTime {
    int claimed = 0;
    Seconds waitingSince = 0;
    STORED_AS("onlineTime", claimed, waitingSince)
};

const auto& records(Kind kind) {
    return ActivitieRewardConfigManager::getInstance()->all(kind);
}

// Some items only stand for a currency.
void give(Request& request, const ActivitieRewardConfig& record) {
    for (const auto& reward : record.rewards) {
        // 0 means that the item stands for no currency and is given as itself.
        const int currencyType = json::getInt(serverData("CurrencySigns.json"), std::to_string(reward.ID));
        request.player().give(currencyType ? Goods::of(currency(currencyType), reward.num)
                                           : Goods::typed(reward.isHero, reward.ID, reward.num));
    }
    request.replyAward();
}

// The level, sign-in and login lists

bool hasSignedInToday(const Player& player) {
    return player.state<Progress>().lastSignInDay == player.world().dayNumber();
}

// The sign-in list starts again on the day after its last entry.
std::set<int> claimedOf(const Player& player, Kind kind) {
    // A copy, because claimed[kind] below adds an empty set for a kind not seen yet, which the
    // const player's own map does not allow.
    auto claimed = player.state<Progress>().claimed;
    const bool startsAgain =
        kind == Kind::SignIn && std::ssize(claimed[kind]) == records(kind).count() && !hasSignedInToday(player);
    // Nothing is stored here. With all of 30 entries claimed, the list still shows as full for the
    // rest of that day and reads as empty from the next; claim() then makes the restart lasting.
    return startsAgain ? std::set<int>() : claimed[kind];
}

// The highest "requirement" that the player meets.
int reached(const Player& player, Kind kind) {
    if (kind == Kind::Level) return player.level();
    if (kind == Kind::Login) return player.state<Progress>().loginDays;
    // Sign-in goes by the number of claims. With requirements 1, 2, 3... and four claims, 5 is
    // reached today; after that claim it is five claims plus 0, still 5, so a second try on the
    // same day finds its record already claimed.
    return static_cast<int>(claimedOf(player, kind).size()) + (hasSignedInToday(player) ? 0 : 1);
}

// Counts the records whose requirement is met and whose award has not been taken.
int claimable(const Player& player, Kind kind) {
    const auto claimed = claimedOf(player, kind);
    int count = 0;
    for (const auto& record : records(kind))
        count += record.requirement <= reached(player, kind) && !claimed.contains(record.ID);
    return count;
}

void list(Request& request, Kind kind) {
    const auto claimed = claimedOf(request.player(), kind);
    int position = 0;
    request.answer["award_state"] = arrayOf(records(kind), [&](const ActivitieRewardConfig& record) {
        return json::object({{"pos", position++},
                             {"id", record.ID},
                             {"can_recv", record.requirement <= reached(request.player(), kind)},
                             {"recved", claimed.contains(record.ID)}});
    });
}

// `requirement` can come straight from the client, so it has to match a record, be reached and be
// unclaimed before anything changes.
void claim(Request& request, Kind kind, int requirement) {
    auto& player = request.player();
    const auto record = std::ranges::find(records(kind), requirement, &ActivitieRewardConfig::requirement);
    require(record != records(kind).end(), RetCode::E_NOTFOUND);
    require(requirement <= reached(player, kind), RetCode::E_COND_NOT_REACHED);

    auto claimed = claimedOf(player, kind);
    // insert() reports false when the id was in the set already, which makes the test and the mark
    // one step.
    require(claimed.insert(record->ID).second, RetCode::E_REDEEMED);
    // Replaces the whole set. On the day after a full sign-in list, the stored set shrinks to the
    // one new id.
    player.state<Progress>().claimed[kind] = std::move(claimed);
    give(request, *record);
}

void signIn(Request& request) {
    claim(request, Kind::SignIn, reached(request.player(), Kind::SignIn));
    // Set after the claim. Set before it, reached() would be one lower, and a full list would not
    // start again.
    request.player().state<Progress>().lastSignInDay = request.world.dayNumber();
}

void countLoginDay(Player& player, const Happening&) {
    auto& progress = player.state<Progress>();
    const int today = player.world().dayNumber();
    // exchange() stores today and hands back the day before it, so several entries on one day
    // count once. The days need not follow each other: a gap does not reset the count.
    if (std::exchange(progress.lastLoginDay, today) != today) ++progress.loginDays;
}

// The online awards: each waits its "requirement" in seconds, from the claim of the one before

const ActivitieRewardConfig* nextOnlineAward(const Player& player) {
    // The online awards are taken in the order of their ids, so `claimed` is both their number and
    // the id of the last one. The result is null when none is left.
    return records(Kind::Online).find(player.today<OnlineTime>().claimed + 1);
}

// Not a mere query: the first call of a day starts the wait. With waitingSince 1000 and a
// requirement of 300, 180 seconds are left at 1120 and none from 1300 on.
Seconds onlineWaitLeft(Player& player) {
    const auto* next = nextOnlineAward(player);
    auto& online = player.today<OnlineTime>();
    if (online.waitingSince == 0) online.waitingSince = player.world().now();
    return next ? std::max<Seconds>(0, online.waitingSince + next->requirement - player.world().now()) : 0;
}

void sendOnlineStatus(Request& request) {
    const auto* next = nextOnlineAward(request.player());
    request.reply(
        {{"next_award_seq", next ? next->ID : 0}, {"next_recv_remain_time", onlineWaitLeft(request.player())}});
}

void claimOnlineAward(Request& request) {
    constexpr Seconds clockSlack = 1;  // the client counts down in whole seconds of its own clock
    auto& player = request.player();
    const auto& record = found(nextOnlineAward(player), RetCode::E_REDEEMED);
    // With a wait that ends at 1300, a claim at 1299 still passes.
    require(onlineWaitLeft(player) <= clockSlack, RetCode::E_TIME_NOT_REACHED);
    // The next wait runs from the claim, not from the moment the award became ready, so claiming
    // late saves no time. `record` belongs to the table and outlives this assignment.
    player.today<OnlineTime>() = {.claimed = record.ID, .waitingSince = request.now()};
    give(request, record);
    sendOnlineStatus(request);
}

// Free stamina

bool isMealReady(const Player& player) {
    // nextMealAt starts at 0, so a new player's first meal is ready at once.
    return player.state<Progress>().nextMealAt <= player.world().now();
}

void claimMeal(Request& request) {
    auto& player = request.player();
    require(isMealReady(player), RetCode::E_TIME_NOT_REACHED);
    // Counted from the claim: a meal taken at 07:00 makes the next one due at 13:00, and missed
    // meals do not pile up.
    player.state<Progress>().nextMealAt = request.now() + mealPeriod;
    player.give(Balance::Stamina, mealStamina);
    request.replyAward();
}

void addBadges(const Player& player, json::Value& todo) {
    // The level badge carries the number of open awards, the others just whether there is
    // something to fetch.
    todo["level_award"] = claimable(player, Kind::Level);
    todo["checkin_award"] = claimable(player, Kind::SignIn) > 0;
    todo["welcome_award"] = claimable(player, Kind::Login) > 0;
    todo["free_stamina"] = isMealReady(player);
}

void seedVeteran(Player& player) {
    auto& progress = player.state<Progress>();
    progress.claimed = {{Kind::Level, {1, 2, 3}}, {Kind::SignIn, {1, 2}}, {Kind::Login, {1, 2, 3, 4, 5}}};
    // One day more than the login records marked as claimed. lastLoginDay is left alone, so the
    // next entry on a new day makes it 7.
    progress.loginDays = 6;
}

const Registration registration("activities", [](Rules& rules) {
    rules.on(Command::LevelAwards, [](Request& request) { list(request, Kind::Level); });
    rules.on(Command::SignInAwards, [](Request& request) { list(request, Kind::SignIn); });
    rules.on(Command::LoginAwards, [](Request& request) { list(request, Kind::Login); });
    rules.on(Command::ClaimLevelAward, [](Request& request) { claim(request, Kind::Level, request.number("level")); });
    rules.on(Command::ClaimSignInAward, signIn);
    rules.on(Command::ClaimLoginAward, [](Request& request) { claim(request, Kind::Login, request.number("day")); });
    rules.on(Command::OnlineAwardStatus, sendOnlineStatus);
    rules.on(Command::ClaimOnlineAward, claimOnlineAward);
    rules.on(Command::FreeStaminaStatus,
             [](Request& request) { request.answer["enable"] = isMealReady(request.player()); });
    rules.on(Command::ClaimFreeStamina, claimMeal);
    rules.on(Command::ScriptActivities,
             [](Request& request) { request.answer["dy_campaign"] = serverData("ScriptActivities.json"); });
    rules.onDeed(Deed::EnteredGame, countLoginDay);
    rules.onTodo(addBadges);
    rules.onVeteran(seedVeteran);
});

}  // namespace
}  // namespace sandbox
