// The ranking by diamonds charged in a new world's first days. Those diamonds are also credits to exchange for packs.

#include "base/Format.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Tables.h"
#include "sandbox/rules/Mailbox.h"

namespace sandbox {
namespace {

constexpr Seconds duration = 7 * day;
// Limits the rows sent, not the ranking: a player further down still learns his place.
constexpr std::size_t ranksShown = 20;
// A position in "exchange_pack" counted from 0, so the third entry is the limited one.
constexpr int limitedPack = 2;
constexpr int limitedExchanges = 1;

// endsAt is set when the world is created, and prizesSent keeps the prizes to a single round.
struct Contest {
    Seconds endsAt = 0;
    bool prizesSent = false;
    STORED_AS("chargeContest", endsAt, prizesSent)
};

// Exchanging raises spent and leaves charged alone, so using credits never costs a player his
// place in the ranking. What can still be spent is charged - spent.
struct Credits {
    int charged = 0;
    int spent = 0;
    int exchangesLeft = limitedExchanges;
    STORED_AS("chargeCredits", charged, spent, exchangesLeft)
};

const json::Value& information() {
    return serverData("ChargeRanking.json");
}

// Stops at 0 once the contest has ended, and the rest of the code takes 0 to mean that it is over.
Seconds timeLeft(World& world) {
    return std::max<Seconds>(0, world.state<Contest>().endsAt - world.now());
}

int chargedBy(const Player& player) {
    return player.state<Credits>().charged;
}

// Players who charged nothing are dropped, so they hold no place and can win no prize even when a
// tier has places to spare.
std::vector<const Player*> contestants(const World& world) {
    auto players = world.ranking(chargedBy);
    std::erase_if(players, [](const Player* player) { return chargedBy(*player) == 0; });
    return players;
}

void replyCredits(Request& request) {
    const auto& credits = request.player().state<Credits>();
    request.reply({{"avail_credits", credits.charged - credits.spent}, {"avail_change_times", credits.exchangesLeft}});
}

void sendState(Request& request) {
    // The -1 stands for a player without a place and is replaced below if he is found. The empty
    // array makes sure that the client gets a list even when nobody has charged.
    request.reply({{"enable", timeLeft(request.world) > 0},
                   {"remain_time", timeLeft(request.world)},
                   {"charged_diamonds", chargedBy(request.player())},
                   {"ranking", -1},
                   {"charge_user", Json::arrayValue}});
    replyCredits(request);

    int rank = 0;
    auto& rows = request.answer["charge_user"];
    // Runs through all contestants, even when the rows are full, to find the player's own place.
    // Places count from 0 here: the 35th contestant is sent 34 and no row.
    for (const Player* player : contestants(request.world)) {
        if (player->id == request.player().id) request.answer["ranking"] = rank;
        if (rows.size() < ranksShown) {
            rows.append(json::object(
                {{"nick_name", player->name}, {"charged_diamonds", chargedBy(*player)}, {"ranking", rank}}));
        }
        ++rank;
    }
}

void sendInformation(Request& request) {
    addFields(request.answer, information());
}

void exchange(Request& request) {
    auto& player = request.player();
    auto& credits = player.state<Credits>();
    const auto& packs = json::member(information(), "exchange_pack");
    const int position = request.index("pos", packs.size());
    require(timeLeft(request.world) > 0, RetCode::E_TIMEOUT);
    // Other packs leave the count untouched. The comparison uses the value before the decrement,
    // so a player with one exchange left passes and has 0 afterwards.
    if (position == limitedPack) require(credits.exchangesLeft-- > 0, RetCode::E_TIMES_EXHAUSTED);

    credits.spent += json::getInt(packs[position], "credit_required");
    require(credits.spent <= credits.charged, RetCode::E_NOT_ENOUGH_CREDIT);
    player.give(Goods::item(json::getInt(packs[position], "item_id")));
    replyCredits(request);
    request.replyAward();
}

// Chips are handed out as items, like the "item" entries, with their count; each hero entry stands
// for one hero.
GoodsList prizeOf(const json::Value& tier) {
    const auto& award = json::member(tier, "award");
    GoodsList prize;
    for (const auto& hero : json::elements(award, "hero")) prize.push_back(Goods::hero(json::getInt(hero, "pro_id")));
    for (const char* kind : {"item", "chip"}) {
        for (const auto& item : json::elements(award, kind)) {
            prize.push_back(Goods::item(json::getInt(item, "id"), json::getInt(item, "overlap_count")));
        }
    }
    return prize;
}

void sendPrizes(World& world) {
    // The order of the two tests matters: the flag is set only once time has run out. The other
    // way round, the first call during the contest would mark the prizes as sent. Later calls find
    // the flag set and leave.
    if (timeLeft(world) > 0 || std::exchange(world.state<Contest>().prizesSent, true)) return;

    const auto players = contestants(world);
    for (const auto& tier : json::elements(information(), "cr_info")) {
        // Tier bounds count from 1 and are cut to the number of contestants. With six of them, a
        // tier from 4 to 10 goes to places 4, 5 and 6, which are players[3] to players[5]; a tier
        // starting at 7 goes to nobody.
        const int lastRank = std::min<int>(json::getInt(tier, "level_upper_bound"), std::ssize(players));
        for (int rank = json::getInt(tier, "level_lower_bound"); rank <= lastRank; ++rank) {
            sendMail(world.edit(players[rank - 1]->id),
                     {"The Patrons' Race is over", formatText("You finished in place %d.", rank), prizeOf(tier)});
        }
    }
}

const Registration registration("chargeRanking", [](Rules& rules) {
    rules.on(Command::ChargeActivityState, sendState);
    rules.on(Command::ChargeActivityInfo, sendInformation);
    rules.on(Command::ExchangeChargeAward, exchange);
    // Charges made after the end neither move the ranking nor earn credits.
    rules.onDeed(Deed::Charged, [](Player& player, const Happening& charge) {
        if (timeLeft(player.world()) > 0) player.state<Credits>().charged += static_cast<int>(charge.amount);
    });
    // Every fourth id takes part: player 8 at level 10 starts with 600, while player 9 starts with
    // 0 and is left out by contestants.
    rules.onSimulated(
        [](Player& player) { player.state<Credits>().charged = player.id % 4 ? 0 : player.level() * 60; });
    rules.onNewWorld([](World& world) { world.state<Contest>().endsAt = world.now() + duration; });
    rules.every(minute, sendPrizes);
});

}  // namespace
}  // namespace sandbox
