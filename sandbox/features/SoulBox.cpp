// The soul box and the star-watch activity, whose commands only their scripts send (base/ScriptCommands.h).

#include "base/ScriptCommands.h"
#include "data/tables/PlayerTables.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Tables.h"

namespace sandbox {
namespace {

// Sells one random draw from the soul box for diamonds, and hands out a star-watch gift after a
// wait. The box's heroes, price and drop list come from server data. The watch keeps its start and
// its claim in the player's state for the day, where a start of 0 means not yet begun. Asking for
// the watch's state starts it, so that must come before a claim.
struct StarWatch {
    Seconds startedAt = 0;
    bool claimed = false;
    STORED_AS("starWatch", startedAt, claimed)
};

const json::Value& soulBox() {
    return serverData("SoulBox.json");
}

// The box holds other heroes each day.
const json::Value& heroesOfToday(const Request& request) {
    const json::Value& rotation = soulBox()["heroes"];
    // The day number wraps around the list: with 3 entries, day 7 shows index 1. The maximum
    // avoids a division by zero when the list is empty.
    return rotation[static_cast<Json::ArrayIndex>(request.world.dayNumber() % std::max(1, json::size(rotation)))];
}

Seconds secondsToMidnight(const Request& request) {
    // Exactly at midnight this gives a whole day, not 0.
    return day - request.now() % day;
}

void sendSoulBox(Request& request) {
    request.answer["heroes"] = heroesOfToday(request);
    request.answer["drop_list"] = json::getInt(soulBox(), "drop_list");
    request.answer["price"] = json::getInt(soulBox(), "price");
    request.answer["seconds_left"] = secondsToMidnight(request);
}

void open(Request& request) {
    auto& player = request.player();
    require(player.vipLevel() >= SoulBoxConfigManager::getInstance()->enableVipLevel, RetCode::E_VIP_LIMIT);
    player.spend(Balance::Diamond, json::getInt(soulBox(), "price"));
    GoodsList drops = dropList(json::getInt(soulBox(), "drop_list"));
    // Today's heroes join the general drops as entries of the same list, and one pick is made from
    // them all.
    for (const auto& hero : json::elements(heroesOfToday(request))) drops.push_back(Goods::hero(hero.asInt()));
    player.give(request.random().pick(drops));
    request.replyAward();
}

// The watch starts when the player first looks, and its gift waits for the star to rise.
Seconds starWatchLeft(Request& request) {
    auto& watch = request.player().today<StarWatch>();
    if (watch.startedAt == 0) watch.startedAt = request.now();
    const Seconds wait = json::getInt(serverData("StarWatch.json"), "seconds");
    // Started at 1000 with a wait of 600, the watch has 400 left at 1200, and stays at 0 from 1600
    // on.
    return std::max<Seconds>(0, watch.startedAt + wait - request.now());
}

void sendStarWatch(Request& request) {
    request.answer["seconds_left"] = starWatchLeft(request);
    request.answer["claimed"] = request.player().today<StarWatch>().claimed;
}

void claim(Request& request) {
    auto& watch = request.player().today<StarWatch>();
    require(!watch.claimed, RetCode::E_REDEEMED);
    // The start is tested first because starWatchLeft would itself start the watch; a claim before
    // the first look is thus refused without starting it.
    require(watch.startedAt != 0 && starWatchLeft(request) == 0, RetCode::E_TIME_NOT_REACHED);
    watch.claimed = true;
    for (const Goods& goods : goodsFrom(serverData("StarWatch.json")["gift"])) request.player().give(goods);
    request.replyAward();
}

const Registration registration("soulBox", [](Rules& rules) {
    rules.on(scripted::kSoulBoxState, sendSoulBox);
    rules.on(scripted::kOpenSoulBox, open);
    rules.on(scripted::kStarWatchState, sendStarWatch);
    rules.on(scripted::kClaimStarWatch, claim);
});

}  // namespace
}  // namespace sandbox
