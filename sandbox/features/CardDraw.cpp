// The three altars. Their prices and odds are in content/heroes/card_draw.py.

#include <algorithm>

#include "base/Guide.h"
#include "features/heroes/model/ExtractCardModule.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Tables.h"

namespace sandbox {
namespace {

// Sells draws from three altars and tracks, for each player and altar, when the next free draw is
// due and how many draws have passed since the last prize. A draw is paid for first, then drawCard
// picks each card and moves the prize counter. The prices, countdowns and prize distances sent to
// the client are worked out from that stored state and the terms table when asked for.
constexpr int altarCount = 3;
constexpr int cardsInTenDraw = 10;

// Zeros suit a new player: a time of 0 has already passed, so a free draw is ready, and the count
// to the prize begins at its full length.
struct AltarState {
    Seconds freeAt = 0;
    int drawsSincePrize = 0;
    STORED(freeAt, drawsSincePrize)
};

struct Altars {
    std::array<AltarState, altarCount> states{};
    STORED_AS("altars", states)
};

// The table is a list indexed by the altar's value, as are the stored states, so both must follow
// the order of the enum.
const json::Value& termsOf(Altar altar) {
    return json::at(serverData("Altars.json"), static_cast<int>(altar));
}

const AltarState& stateOf(const Player& player, Altar altar) {
    return player.state<Altars>().states[static_cast<int>(altar)];
}

int secondsToFreeDraw(const Player& player, Altar altar) {
    // A free time already past counts as 0, which hasFreeDraw relies on.
    return static_cast<int>(std::max<Seconds>(0, stateOf(player, altar).freeAt - player.world().now()));
}

bool hasFreeDraw(const Player& player, Altar altar) {
    return altar != Altar::Sword && secondsToFreeDraw(player, altar) == 0;
}

int singlePrice(const Player& player, Altar altar) {
    return hasFreeDraw(player, altar) ? 0 : json::getInt(termsOf(altar), "price");
}

// Counts the coming draw as well: with a prize every 10, a fresh altar says 10, and after nine
// draws it says 1, meaning the next card is the prize.
int drawsToPrize(const Player& player, Altar altar) {
    return json::getInt(termsOf(altar), "prize_every") - stateOf(player, altar).drawsSincePrize;
}

void listAltars(Request& request) {
    const auto& player = request.player();
    for (const Altar altar : {Altar::Equipment, Altar::Sword, Altar::Legendary}) {
        request.answer["altar_info"].append(json::object({
            {"altar_id", static_cast<int>(altar)},
            {"cd_time", secondsToFreeDraw(player, altar)},
            {"call_cost", singlePrice(player, altar)},
            {"ten_call_cost", json::getInt(termsOf(altar), "ten_price")},
            {"spec_remain_times", drawsToPrize(player, altar)},
        }));
    }
}

// A pool is a list of tiers, each with a weight and the goods that are equally likely within it.
Goods pickFrom(const json::Value& pool, Random& random) {
    int total = 0;
    for (const auto& tier : pool) total += json::getInt(tier, "weight");

    // With weights 70, 25 and 5, a roll of 80 becomes 10 after the first tier and -15 after the
    // second, which is picked. The roll never exceeds the total, so with positive weights some
    // tier brings it to 0 or below.
    int roll = random.between(1, total);
    for (const auto& tier : pool) {
        roll -= json::getInt(tier, "weight");
        if (roll <= 0) return random.pick(goodsFrom(tier));
    }
    refuse(RetCode::E_SYSERR);
}

void pay(Player& player, Altar altar, bool ten) {
    if (altar == Altar::Sword) {
        require(!ten, RetCode::E_INVALID_OP);
        player.spend(Balance::Sword, 1);
    } else if (!ten && hasFreeDraw(player, altar)) {
        const Seconds wait = json::getInt(termsOf(altar), "free_every");
        // The wait runs from now, not from when the draw became free, so unused free draws do not
        // pile up. Ten draws always cost their full price and leave a free draw untouched.
        player.state<Altars>().states[static_cast<int>(altar)].freeAt = player.world().now() + wait;
    } else {
        player.spend(Balance::Diamond, json::getInt(termsOf(altar), ten ? "ten_price" : "price"));
    }
}

void drawCard(Player& player, Altar altar, const char* prizePool) {
    // Read before the counter moves, since the distance is worked out from it. With a prize every
    // 10 and four draws behind, a ten draw gives the prize as its sixth card and ends with the
    // counter at 4 again.
    const bool isPrize = drawsToPrize(player, altar) <= 1;
    int& draws = player.state<Altars>().states[static_cast<int>(altar)].drawsSincePrize;
    draws = isPrize ? 0 : draws + 1;
    player.give(pickFrom(json::member(termsOf(altar), isPrize ? prizePool : "pool"), player.world().random()));
}

void draw(Request& request) {
    auto& player = request.player();
    const auto altar = static_cast<Altar>(request.index("call_type", altarCount));
    const bool ten = request.flag("ten_call");
    pay(player, altar, ten);

    // Any ten draws in a row hold one prize; that of the first ten draw is a better one.
    const bool firstTen = ten && !player.finishedGuides.contains(static_cast<int>(Guide::FirstTenDraw));
    const int cards = ten ? cardsInTenDraw : 1;
    for (int card = 0; card < cards; ++card) drawCard(player, altar, firstTen ? "first_prize" : "prize");
    if (ten) player.finishedGuides.insert(static_cast<int>(Guide::FirstTenDraw));
    player.announce(Deed::CardDrawn, static_cast<int>(altar), cards);

    request.replyAward();
    // Worked out after the draws, so the client gets the new countdowns, prices and prize
    // distances.
    request.reply({
        {"swords", static_cast<int>(player.balance(Balance::Sword))},
        {"cur_diamond", static_cast<int>(player.balance(Balance::Diamond))},
        {"call_hero_cd1", secondsToFreeDraw(player, Altar::Equipment)},
        {"real_call_cost1", singlePrice(player, Altar::Equipment)},
        {"equip_spec_remain_times", drawsToPrize(player, Altar::Equipment)},
        {"call_hero_cd2", secondsToFreeDraw(player, Altar::Legendary)},
        {"real_call_cost2", singlePrice(player, Altar::Legendary)},
        {"spec_remain_times", drawsToPrize(player, Altar::Legendary)},
    });
}

const Registration cardDraw("cardDraw", [](Rules& rules) {
    rules.on(Command::AltarList, listAltars);
    rules.on(Command::DrawCards, draw);
    rules.onTodo([](const Player& player, json::Value& todo) {
        // Adds two truth values, giving 0 to 2.
        todo["free_call_times"] = hasFreeDraw(player, Altar::Equipment) + hasFreeDraw(player, Altar::Legendary);
    });
});

}  // namespace
}  // namespace sandbox
