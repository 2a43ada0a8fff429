// The tavern: its floors, who stands on each, and its two rankings. The simulated players live on the floors and
// move between them now and then; a real player stands on one from entering until leaving or going offline.

#include <algorithm>

#include "sandbox/Handlers.h"
#include "sandbox/features/Bounties.h"
#include "sandbox/features/Brawl.h"
#include "sandbox/rules/Chat.h"

namespace sandbox {
namespace {

constexpr int floorCount = 5;
constexpr int floorCapacity = 30;  // the client's map has 120 places
constexpr int topListLength = 20;
constexpr Seconds wanderPeriod = 2 * minute;
constexpr std::uint64_t wanderPurpose = 0x7a7e;

struct Tavern {
    std::map<PlayerId, int> floorOf;  // everyone who has a place in it, by index from 0
    STORED_AS("tavern", floorOf)
};

Tavern& tavernOf(World& world) {
    return world.state<Tavern>();
}

// The simulated, and the real ones who are online.
std::vector<const Player*> standingOn(World& world, int floor) {
    std::vector<const Player*> people;
    for (const auto& [id, placed] : tavernOf(world).floorOf) {
        const Player* player = world.find(id);
        if (placed == floor && player && (player->simulated || world.isOnline(id))) people.push_back(player);
    }
    return people;
}

json::Value figuresOn(World& world, int floor) {
    return arrayOf(standingOn(world, floor), [](const Player* player) { return figureJson(*player); });
}

// The whole floor, to each real player on it; the floor as the client shows it, from 1.
void tellFloor(World& world, int floor, int brawlState) {
    if (floor < 0) return;
    const auto figures = figuresOn(world, floor);
    for (const Player* player : standingOn(world, floor)) {
        if (player->simulated) continue;
        world.push(player->id, Command::TavernFloorPush,
                   json::object({{"floor", floor + 1}, {"brawl_state", brawlState}, {"avatar", figures}}));
    }
}

int leastCrowded(World& world) {
    int best = 0;
    for (int floor = 1; floor < floorCount; ++floor) {
        if (standingOn(world, floor).size() < standingOn(world, best).size()) best = floor;
    }
    return best;
}

void enter(Request& request) {
    auto& world = request.world;
    auto& floors = tavernOf(world).floorOf;
    const PlayerId id = request.player().id;
    const auto placed = floors.find(id);
    const int before = placed == floors.end() ? -1 : placed->second;

    int floor = request.number("spec_floor");
    if (floor == -1) floor = before >= 0 ? before : leastCrowded(world);
    require(floor >= 0 && floor < floorCount, RetCode::E_INVALID_OP);
    if (floor != before) {
        const auto crowd = standingOn(world, floor);
        require(std::ssize(crowd) < floorCapacity, RetCode::E_INVALID_OP);
    }

    floors[id] = floor;
    request.reply({{"entered_floor", floor}, {"avatar", figuresOn(world, floor)}});
    // The push is all that tells a fresh tavern screen the brawl's phase, so the floor is told even when the
    // player stood there already (a re-login, or a visit that ended without leaving).
    if (floor != before) tellFloor(world, before, brawlPhase(world));
    tellFloor(world, floor, brawlPhase(world));
}

void leave(Request& request) {
    auto& world = request.world;
    auto& floors = tavernOf(world).floorOf;
    const auto placed = floors.find(request.player().id);
    if (placed == floors.end()) return;
    const int floor = placed->second;
    floors.erase(placed);
    tellFloor(world, floor, brawlPhase(world));
}

void listFloors(Request& request) {
    json::Value floors(Json::arrayValue);
    for (int floor = 0; floor < floorCount; ++floor) {
        floors.append(json::object({{"floor", floor},
                                    {"capacity", floorCapacity},
                                    {"cur", static_cast<int>(standingOn(request.world, floor).size())}}));
    }
    request.reply({{"pub_floor", floors}});
}

// Ranks from 0; one who is not on the list gets its length.
template <class Score>
void replyRanking(Request& request, const char* listKey, const char* countKey, const char* ownKey, Score score) {
    const auto ranking = request.world.ranking(score);
    const Player& player = request.player();
    json::Value top(Json::arrayValue);
    int own = -1;
    for (int place = 0; place < std::ssize(ranking); ++place) {
        const Player& ranked = *ranking[place];
        if (ranked.id == player.id) own = place;
        if (place >= topListLength) continue;
        top.append(json::object({{"level", ranked.level()},
                                 {"nick_name", ranked.name},
                                 {countKey, score(ranked)},
                                 {"ranking", place},
                                 {"avatar", figureJson(ranked)}}));
    }
    if (own < 0 || own >= topListLength) own = std::max<int>(own, top.size());
    request.reply({{"ranking", own}, {ownKey, score(player)}, {listKey, top}});
}

std::int64_t bountiesOf(const Player& player) {
    return player.state<BountyTally>().finished;
}

std::int64_t streakOf(const Player& player) {
    return player.tavernWinStreak;
}

// One simulated player goes up or down the stairs.
void wander(World& world) {
    const auto simulated = world.simulatedPlayers();
    if (simulated.empty()) return;
    // The company's own dice, so that the server's are the same with or without the tavern.
    auto dice = companyDice(world, wanderPurpose);
    const Player& walker = *dice.pick(simulated);
    auto& floors = tavernOf(world).floorOf;
    const int from = floors[walker.id];
    const int to = (from + (dice.chance(0.5) ? 1 : floorCount - 1)) % floorCount;
    if (std::ssize(standingOn(world, to)) >= floorCapacity) return;
    floors[walker.id] = to;
    tellFloor(world, from, brawlPhase(world));
    tellFloor(world, to, brawlPhase(world));
}

void settleIn(World& world) {
    auto& floors = tavernOf(world).floorOf;
    int next = 0;
    for (const Player* simulated : world.simulatedPlayers()) floors[simulated->id] = next++ % floorCount;
}

void seedRecords(Player& simulated) {
    auto random = companyDice(simulated.world(), simulated.id);
    simulated.state<BountyTally>().finished = random.between(0, 40);
    simulated.tavernWinStreak = random.chance(0.3) ? random.between(2, 14) : random.between(0, 1);
}

const Registration registration("tavern", [](Rules& rules) {
    rules.on(Command::EnterTavern, enter);
    rules.on(Command::LeaveTavern, leave);
    rules.on(Command::TavernFloors, listFloors);
    rules.on(Command::TavernTaskRanking, [](Request& request) {
        replyRanking(request, "top_task_user", "task_count", "finished_tasks", bountiesOf);
    });
    rules.on(Command::TavernStreakRanking, [](Request& request) {
        replyRanking(request, "top_pub_user", "pub_con_win_count", "pub_con_win", streakOf);
    });
    rules.onSimulated(seedRecords);
    rules.onNewWorld(settleIn);
    rules.every(wanderPeriod, wander);
});

}  // namespace
}  // namespace sandbox
