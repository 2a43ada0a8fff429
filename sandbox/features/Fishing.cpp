// The fishing lake: five fisheries of fifteen seats, rods that burn down while their holder fishes, the bill of the
// catch, and battles for the seats of the three super fisheries.

#include <algorithm>

#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/ItemKinds.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/SideGameTables.h"
#include "sandbox/Handlers.h"
#include "sandbox/battle/Battles.h"
#include "sandbox/core/Tables.h"
#include "sandbox/rules/Mailbox.h"

namespace sandbox {
namespace {

// Seats in the shared lake record who fishes and since when, while the rod in the player's own
// state keeps the time it had at that moment. Nothing ticks: elapsed minutes are worked out on
// demand, and the client commands call settledLake() before they read seats, so that sittings
// whose rod has run out end first. endFishing() burns the rod and leaves a bill, which bill()
// later turns into a catch. A battle takes two requests: contest() remembers the seat, and
// contestResult() checks it and moves the players.
constexpr int fisheries = 5;
constexpr int vipFishery = 2;
constexpr int firstSuper = 3;
constexpr int seatsPerFishery = 15;
constexpr Seconds immunity = 2 * minute;     // of a new holder in a super fishery
constexpr Seconds simulatedStay = 6 * hour;  // what a simulated holder shows as left
constexpr int onlookersPerFishery = 6;
constexpr int keptForNewcomers = 3;
constexpr int mailedPlace = -1;  // a catch that went by mail lies in no place of the bag

// A holder of 0 means a free seat, so resetting a seat to {} frees it and drops its immunity as
// well.
struct Seat {
    PlayerId holder = 0;
    Seconds since = 0;
    Seconds immuneUntil = 0;
    STORED(holder, since, immuneUntil)
};

struct Lake {
    bool seeded = false;
    std::map<int, std::vector<Seat>> seats;          // by fishery
    std::map<int, std::vector<PlayerId>> onlookers;  // simulated, by fishery
    std::map<PlayerId, int> viewers;                 // real players, by the fishery last looked at
    STORED_AS("fishingLake", seeded, seats, onlookers, viewers)
};

// What a player's last fishing came to, until the client asks for it.
struct Bill {
    bool pending = false;
    bool grabbed = false;
    int minutes = 0;
    int fishery = 0;
    std::string kickedBy;
    Item rod;
    int rodPlace = 0;
    STORED(pending, grabbed, minutes, fishery, kickedBy, rod, rodPlace)
};

// The rod in hand lies here and not in the bag. Its stored time is not reduced while the player
// sits, so what is really left is timeLeft() minus the minutes fished. rodPlace is the bag place
// that the rod came from.
struct Angler {
    int fishery = 0;  // 0 while not fishing
    int seat = 0;
    Item rod;  // id 0: none in hand
    int rodPlace = Bag::firstCell;
    Bill bill;
    // The seat that a battle was started for, kept so that contestResult() can refuse a result
    // that names another.
    int contestFishery = 0;
    int contestSeat = 0;
    STORED_AS("angler", fishery, seat, rod, rodPlace, bill, contestFishery, contestSeat)
};

int rodMinutes(int id) {
    return EquipmentsConfigManager::getInstance()->getTimeDurationByID(id);
}

// Minutes: what is left of the first rod, then a whole one for each after it.
int timeLeft(const Item& rod) {
    if (rod.id == 0 || rod.count <= 0) return 0;
    return static_cast<int>(rod.duration) + (rod.count - 1) * rodMinutes(rod.id);
}

// Takes the minutes off the whole stack, then works out count and duration again from the total.
// With 60-minute rods, three with 20 minutes left on the first hold 20 + 120 = 140; burning 30
// leaves 110, which is (110 - 1) / 60 + 1 = 2 rods with 50 minutes on the first.
void burn(Item& rod, int minutes) {
    const int left = timeLeft(rod) - minutes;
    if (left <= 0) {
        rod = {};
        return;
    }
    const int each = std::max(rodMinutes(rod.id), 1);
    // Subtracting 1 keeps an exact multiple from counting a rod with nothing left: 120 minutes are
    // two rods with 60 on the first, not three with 0.
    rod.count = (left - 1) / each + 1;
    rod.duration = static_cast<unsigned>(left - (rod.count - 1) * each);
}

int fishedMinutes(const Seat& seat, Seconds now) {
    return static_cast<int>((now - seat.since) / minute);
}

// Fills the lake on first use and returns the same lake afterwards. Each fishery gets its full
// vector of 15 seats here, and nothing below resizes it, so pointers to seats hold and every
// checked index exists. The counter next runs on across the fisheries, so no simulated player is
// placed twice.
Lake& lakeOf(World& world) {
    auto& lake = world.state<Lake>();
    if (lake.seeded) return lake;
    lake.seeded = true;
    auto& random = world.random();
    const auto others = world.simulatedPlayers();
    std::size_t next = 0;
    for (int fishery = 1; fishery <= fisheries; ++fishery) {
        auto& seats = lake.seats[fishery] = std::vector<Seat>(seatsPerFishery);
        const int held = fishery == 1 ? 5 : fishery == vipFishery ? 3 : random.between(6, 9);
        // The pond's first seats are kept for newcomers, whom the guide leads there.
        const int firstOffered = fishery == 1 ? keptForNewcomers : 0;
        for (int i = 0; i < held && next < others.size(); ++i) {
            auto& seat = seats[random.between(firstOffered, seatsPerFishery - 1)];
            // A seat drawn twice uses up the turn but not a player, so held is the most seats that
            // get filled, not an exact number.
            if (seat.holder) continue;
            seat = {.holder = others[next++]->id, .since = world.now()};
            if (fishery >= firstSuper && random.chance(0.4))
                seat.immuneUntil = world.now() + random.between(1, 30) * minute;
        }
        for (int i = 0; i < onlookersPerFishery && next < others.size(); ++i)
            lake.onlookers[fishery].push_back(others[next++]->id);
    }
    return lake;
}

// The outputs are written only when a seat is found. Free seats have holder 0, so the id must be a
// real one: 0 would find the first free seat.
Seat* seatOf(Lake& lake, PlayerId id, int* fishery = nullptr, int* index = nullptr) {
    for (auto& [number, seats] : lake.seats) {
        for (std::size_t i = 0; i < seats.size(); ++i) {
            if (seats[i].holder != id) continue;
            if (fishery) *fishery = number;
            if (index) *index = static_cast<int>(i);
            return &seats[i];
        }
    }
    return nullptr;
}

// Ends a real player's fishing: the rod burns for the time fished, the seat is freed, and a bill waits.
void endFishing(World& world, Lake& lake, PlayerId id, const std::string& kickedBy = {}) {
    int fishery = 0;
    Seat* seat = seatOf(lake, id, &fishery);
    if (!seat) return;
    // Copies the seat while emptying it, because the sum below still needs its start time. For a
    // simulated holder that is all: no rod burns and no bill is written.
    const Seat was = std::exchange(*seat, {});
    const Player* found = world.find(id);
    if (!found || found->simulated) return;

    auto& angler = world.edit(id).state<Angler>();
    // Capped at what the rod had, so that time after it ran out is not billed: 90 minutes in the
    // seat on a 60-minute rod count as 60. This must be read before burn() changes the rod.
    const int minutes = std::min(fishedMinutes(was, world.now()), timeLeft(angler.rod));
    burn(angler.rod, minutes);
    angler.fishery = 0;
    angler.bill = {.pending = true,
                   .grabbed = !kickedBy.empty(),
                   .minutes = minutes,
                   .fishery = fishery,
                   .kickedBy = kickedBy,
                   .rod = angler.rod,
                   .rodPlace = angler.rodPlace};
}

// Rods run out while nobody looks.
void settle(World& world, Lake& lake) {
    for (auto& [fishery, seats] : lake.seats) {
        for (auto& seat : seats) {
            const Player* holder = seat.holder ? world.find(seat.holder) : nullptr;
            if (!holder || holder->simulated) continue;
            if (fishedMinutes(seat, world.now()) >= timeLeft(holder->state<Angler>().rod))
                endFishing(world, lake, seat.holder);
        }
    }
}

Lake& settledLake(Request& request) {
    auto& lake = lakeOf(request.world);
    settle(request.world, lake);
    return lake;
}

json::Value seatJson(World& world, const Seat& seat) {
    const Player* holder = seat.holder ? world.find(seat.holder) : nullptr;
    if (!holder) return json::object({{"empty", true}});
    const Seconds now = world.now();
    // In seconds: a rod with 30 minutes, 630 seconds into the sitting, has 1800 - 630 = 1170 left.
    // Simulated holders show a fixed time, which does not run down.
    const Seconds left =
        holder->simulated ? simulatedStay : timeLeft(holder->state<Angler>().rod) * minute - (now - seat.since);
    return json::object({{"empty", false},
                         {"user_id", json::decimal(holder->id)},
                         {"remain_time", static_cast<int>(std::max<Seconds>(left, 0))},
                         {"immune_time", static_cast<int>(std::max<Seconds>(seat.immuneUntil - now, 0))},
                         {"avatar", figureJson(*holder)}});
}

int chosenFishery(const Request& request) {
    const int fishery = request.number("fg_idx");
    // The number becomes a key in lake.seats[...], which would add an empty fishery for an unknown
    // one, so the range is checked here.
    require(fishery >= 1 && fishery <= fisheries, RetCode::E_INVALID_OP);
    return fishery;
}

void requireVip(const Player& player, int fishery) {
    if (fishery != vipFishery) return;
    const auto* row = FishConfigManager::getInstance()->getConfigByID(vipFishery);
    require(!row || player.vipLevel() >= row->vipLevel, RetCode::E_VIP_LIMIT);
}

void list(Request& request) {
    auto& lake = settledLake(request);
    auto& info = request.answer["fg_info"] = Json::arrayValue;
    for (int fishery = firstSuper; fishery <= fisheries; ++fishery) {
        const auto& seats = lake.seats[fishery];
        const auto taken = std::ranges::count_if(seats, [](const Seat& seat) { return seat.holder != 0; });
        info.append(json::object({{"no", fishery}, {"capacity", seatsPerFishery}, {"cur", static_cast<int>(taken)}}));
    }
}

void state(Request& request) {
    const int fishery = chosenFishery(request);
    auto& lake = settledLake(request);
    auto& me = request.player();
    auto& seats = request.answer["fishing_seat"] = Json::arrayValue;
    bool seated = false;
    for (const Seat& seat : lake.seats[fishery]) {
        seats.append(seatJson(request.world, seat));
        seated = seated || seat.holder == me.id;
    }

    // Noted before the crowd is listed, so that a player without a seat appears in their own view
    // at once.
    lake.viewers[me.id] = fishery;
    auto& onlookers = request.answer["onlooker"] = Json::arrayValue;
    for (const PlayerId id : lake.onlookers[fishery]) {
        if (const Player* other = request.world.find(id); other && !seatOf(lake, id))
            onlookers.append(figureJson(*other));
    }
    for (const auto& [id, looking] : lake.viewers) {
        const Player* viewer = request.world.find(id);
        // Whoever holds a seat anywhere in the lake is no onlooker, whatever fishery they last
        // looked at. Other viewers must also be online; the asking player is listed without that
        // test.
        if (looking != fishery || !viewer || seatOf(lake, id) || (id == me.id && seated)) continue;
        if (id == me.id || request.world.isOnline(id)) onlookers.append(figureJson(*viewer));
    }
}

void rod(Request& request) {
    auto& lake = settledLake(request);
    auto& player = request.player();
    const auto& angler = player.state<Angler>();
    // A copy is burnt. The stored rod must stay as it is while the seat's start time stands, or
    // the same minutes would come off twice.
    Item shown = angler.rod;
    if (const Seat* seat = seatOf(lake, player.id)) burn(shown, fishedMinutes(*seat, request.now()));
    request.answer["consume_item"] = itemJson(shown, angler.rodPlace);
}

// The rod in hand goes back to the place of the one taken, so the answer always says what that place holds now.
void equip(Request& request) {
    settledLake(request);
    auto& player = request.player();
    const auto& record = request["consume_item"];
    const int place = player.bag.placeOf(record);
    require(player.bag.isCell(place), RetCode::E_INVALID_SRC_POS);
    const Item chosen = *player.bag.find(place);
    require(EquipmentsConfigManager::getInstance()->getAbilityType(chosen.id) == AbilityType::FishingRod,
            RetCode::E_INVALID_ITEM);

    auto& angler = player.state<Angler>();
    auto& lake = lakeOf(request.world);
    if (Seat* seat = seatOf(lake, player.id)) {
        // What has burnt so far stays burnt.
        const int minutes = fishedMinutes(*seat, request.now());
        burn(angler.rod, minutes);
        // The start moves by exactly the minutes burnt, so the new rod does not pay for them again
        // and odd seconds still count: after 150 seconds, 2 minutes burn and 30 seconds carry
        // over.
        seat->since += minutes * minute;
    }
    // The whole stack is taken, which clears the place for the rod handed back. If no rod was in
    // hand, the place stays empty.
    player.bag.take(place, chosen.count);
    const Item previous = std::exchange(angler.rod, chosen);
    if (previous.id != 0) player.bag.items[place] = previous;
    angler.rodPlace = place;
    request.answer["replaced_item"] = itemJson(previous, place);
}

// Overwrites the target seat without a bill for anyone in it, so callers must find it free or end
// the holder's fishing first. The player's old seat is emptied before the new one is filled, so
// nobody holds two.
void sit(Request& request, Lake& lake, int fishery, int index) {
    auto& player = request.player();
    Seconds since = request.now();
    if (Seat* old = seatOf(lake, player.id)) since = std::exchange(*old, {}).since;  // fishing goes on at the new seat
    auto& seat = lake.seats[fishery][index];
    seat = {.holder = player.id, .since = since, .immuneUntil = fishery >= firstSuper ? request.now() + immunity : 0};
    auto& angler = player.state<Angler>();
    angler.fishery = fishery;
    angler.seat = index;
    lake.viewers.erase(player.id);
}

// What stops a player from fishing in that fishery at all.
void requireAngler(Request& request, Lake& lake, int fishery) {
    auto& player = request.player();
    requireVip(player, fishery);
    require(timeLeft(player.state<Angler>().rod) > 0, RetCode::E_NO_FISHING_POLE);
    int seatedIn = 0;
    // seatOf() fills seatedIn before the right side of || is evaluated. Moving within the same
    // fishery passes; a seat in another one is refused.
    require(!seatOf(lake, player.id, &seatedIn) || seatedIn == fishery, RetCode::E_HAD_FISHING_SEAT);
}

void take(Request& request) {
    const int fishery = chosenFishery(request);
    const int index = request.index("pos", seatsPerFishery);
    auto& lake = settledLake(request);
    requireAngler(request, lake, fishery);

    const Seat& seat = lake.seats[fishery][index];
    if (seat.holder != 0) {
        // Taken meanwhile: the player is shown by whom.
        request.result = RetCode::E_GRABED_SEAT;
    } else {
        sit(request, lake, fishery, index);
    }
    request.answer["fishing_seat"] = seatJson(request.world, lake.seats[fishery][index]);
}

void contest(Request& request) {
    const int fishery = chosenFishery(request);
    require(fishery >= firstSuper, RetCode::E_INVALID_OP);
    const int index = request.index("pos", seatsPerFishery);
    auto& lake = settledLake(request);
    requireAngler(request, lake, fishery);
    auto& player = request.player();
    // Energy is only checked here; contestResult() spends it.
    require(player.balance(Balance::Energy) >= BaseCostConfigManager::getInstance()->fish_cost,
            RetCode::E_NOT_ENOUGH_ENERGY);

    const Seat& seat = lake.seats[fishery][index];
    require(seat.holder != player.id, RetCode::E_INVALID_OP);
    // The client names the holder that it saw, so a seat freed or passed on since then is not
    // fought over.
    if (seat.holder == 0 || seat.holder != request.id("dest_user_id")) {
        request.result = RetCode::E_GRABED_SEAT;
    } else if (seat.immuneUntil > request.now()) {
        request.result = RetCode::E_IMMUNE_STATE;
    }
    if (request.result != RetCode::OK) {
        request.answer["fishing_seat"] = seatJson(request.world, seat);
        return;
    }
    auto& angler = player.state<Angler>();
    angler.contestFishery = fishery;
    angler.contestSeat = index;
    startBattle(request, teamOf(found(request.world.find(seat.holder))), Command::FishingBattleResult, seat.holder);
}

void contestResult(Request& request) {
    const auto result = finishBattle(request, Command::FishingBattleResult);
    auto& player = request.player();
    auto& angler = player.state<Angler>();
    require(request.number("fg_idx") == angler.contestFishery && request.number("pos") == angler.contestSeat &&
                request.id("dest_user_id") == result.subject,
            RetCode::E_BATTLE_REJECTED);
    auto& lake = settledLake(request);
    // The cost is due whether the battle was won or lost, and even if the seat can no longer be
    // taken.
    player.spend(Balance::Energy, BaseCostConfigManager::getInstance()->fish_cost);

    auto& seat = lake.seats[angler.contestFishery][angler.contestSeat];
    // Things may have changed during the battle: the holder may have left, or the challenger's own
    // rod may have run out in the settling above. A win moves the seat only if the loser still
    // holds it and the winner still has rod time.
    const bool takes = result.won && seat.holder == result.subject && timeLeft(angler.rod) > 0;
    if (takes) {
        // This must come before sit(): endFishing() finds the loser through the seat, and once
        // that is overwritten the loser's rod would not burn and no bill would be left.
        endFishing(request.world, lake, result.subject, player.name);
        sit(request, lake, angler.contestFishery, angler.contestSeat);
    }
    request.replyAward();
    request.reply({{"kick", takes}, {"fishing_seat", seatJson(request.world, seat)}});
}

void stop(Request& request) {
    auto& lake = settledLake(request);
    auto& player = request.player();
    int fishery = 0;
    if (seatOf(lake, player.id, &fishery)) {
        endFishing(request.world, lake, player.id);
        // sit() removed the player from the viewers, so this puts them back among the onlookers of
        // the fishery they just left.
        lake.viewers[player.id] = fishery;
    }
}

// The catch comes to the bag as whole stacks at their places, or by mail when the bag is full.
void bill(Request& request) {
    // Settling first writes the bill for a rod that ran out unnoticed, so that the test for a
    // pending bill sees it.
    settledLake(request);
    auto& player = request.player();
    auto& angler = player.state<Angler>();
    if (!angler.bill.pending) return;
    // Moves the bill out and clears the stored one, so a repeated request finds nothing pending.
    const Bill done = std::exchange(angler.bill, {});

    GoodsList caught;
    for (const auto& kind : json::elements(serverData("fishing.json")["catch"], std::to_string(done.fishery))) {
        // Each kind is reckoned from the full time by itself, and remainders are dropped: 50
        // minutes give 3 of a kind that takes 15 and 1 of a kind that takes 40. The floor of 1
        // prevents a division by zero.
        const int minutesEach = std::max(json::getInt(kind, "minutes"), 1);
        if (const int count = done.minutes / minutesEach)
            caught.push_back(Goods::item(json::getInt(kind, "id"), count));
    }

    // Kinds already in the bag need no new cell, so this must be counted before give(). With three
    // kinds, one of them owned, two free cells are enough; with a single free cell the whole catch
    // goes by mail, not just the part that does not fit.
    const auto newStacks =
        std::ranges::count_if(caught, [&](const Goods& goods) { return player.bag.count(goods.id) == 0; });
    auto& items = request.answer["award"]["item"] = Json::arrayValue;
    request.answer["mail_id"] = Json::arrayValue;
    if (player.bag.freeCells() >= newStacks) {
        player.give(caught);
        for (const Goods& goods : caught) {
            const auto stack = std::ranges::find_if(player.bag.items, [&](const auto& entry) {
                return entry.second.id == goods.id && player.bag.isCell(entry.first);
            });
            items.append(itemJson(player, stack->first));
        }
    } else {
        const auto mail =
            sendMail(player, {"Your catch is in", "Your bag was full, so the catch came by mail.", caught});
        request.answer["mail_id"].append(json::decimal(mail));
        for (const Goods& goods : caught) {
            items.append(itemJson({.id = goods.id, .count = static_cast<int>(goods.count)}, mailedPlace));
        }
    }
    request.reply({{"grabed", done.grabbed},
                   {"consume_time", done.minutes},
                   {"bill_fg_idx", done.fishery},
                   {"fish_pole", itemJson(done.rod, done.rodPlace)}});
    if (done.grabbed) request.reply({{"kick_nick_name", done.kickedBy}});
}

// Where the player fishes, or 0; a rod that ran out while nobody asked has ended the fishing.
int fisheryOf(const Player& player) {
    // Reads the lake without seeding or settling it. An unseeded lake has no seats and gives 0,
    // and the comparison of minutes below stands in for settling.
    auto& lake = player.world().state<Lake>();
    const Seat* seat = seatOf(lake, player.id);
    const auto& angler = player.state<Angler>();
    return seat && fishedMinutes(*seat, player.world().now()) < timeLeft(angler.rod) ? angler.fishery : 0;
}

// With "drop_rods", takes every rod away. With "rod": puts "count" rods of that id in hand, the first with "duration"
// minutes left. With "fg_idx" and "pos": gives that seat to "holder" (0 frees it; absent keeps whoever is there) for
// "immune" seconds without challenge.
void arrange(Request& request) {
    if (request.flag("drop_rods")) {
        auto& player = request.player();
        player.state<Angler>().rod = {};
        std::erase_if(player.bag.items, [](const auto& entry) {
            return EquipmentsConfigManager::getInstance()->getAbilityType(entry.second.id) == AbilityType::FishingRod;
        });
    }
    if (json::has(request.body, "rod")) {
        request.player().state<Angler>().rod = {.id = request.number("rod"),
                                                .count = request.number("count"),
                                                .duration = static_cast<unsigned>(request.number("duration"))};
    }
    if (!json::has(request.body, "fg_idx")) return;
    auto& lake = lakeOf(request.world);
    auto& seat = lake.seats[chosenFishery(request)][request.index("pos", seatsPerFishery)];
    if (json::has(request.body, "holder")) {
        const PlayerId holder = request.id("holder");
        // This runs before the seat is overwritten, so a real player who is displaced still gets a
        // bill. The new holder's former seat, by contrast, is simply emptied.
        if (seat.holder) endFishing(request.world, lake, seat.holder);
        if (holder) {
            if (Seat* old = seatOf(lake, holder)) *old = {};
            seat = {.holder = found(request.world.find(holder)).id, .since = request.now()};
        }
    }
    // Set last, because filling the seat above resets its immunity to 0.
    seat.immuneUntil = request.now() + request.number("immune");
}

const Registration registration("fishing", [](Rules& rules) {
    rules.on(Command::FisheryList, list);
    rules.on(Command::FisheryState, state);
    rules.on(Command::FishingRod, rod);
    rules.on(Command::UseFishingRod, equip);
    rules.on(Command::TakeFishingSeat, take);
    rules.on(Command::FishingBattle, contest);
    rules.on(Command::FishingBattleResult, contestResult);
    rules.on(Command::StopFishing, stop);
    rules.on(Command::FishingAward, bill);
    rules.control("fishing", arrange);
    rules.onUserInfo([](const Player& player, json::Value& info) { info["fg_idx"] = fisheryOf(player); });
    // Counts only a bill already written: after a rod has run out, this stays false until some
    // command settles the lake.
    rules.onTodo([](const Player& player, json::Value& todo) {
        todo["has_fishing_award"] = player.state<Angler>().bill.pending;
    });
});

}  // namespace
}  // namespace sandbox
