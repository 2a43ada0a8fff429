// The tavern brawl, held every day: players pay to take part until the fighting starts at a set hour; while it lasts
// a participant who beats another in the tavern robs some of the other's credits; when it ends the top three may
// exchange their place for a prize box, and everyone else who took part for a small purse.

#include <algorithm>

#include "data/tables/PVPTavernConfigManager.h"
#include "sandbox/Handlers.h"
#include "sandbox/features/Brawl.h"
#include "sandbox/rules/Challenge.h"
#include "sandbox/rules/Chat.h"
#include "sandbox/rules/HeroAttributes.h"

namespace sandbox {
namespace {

// Runs one day of the brawl on two records: today's entries by player, and a history with the
// previous day's entries and the forced phase. What a request may do hangs on brawlPhase: entries
// are bought while taking in, credits change hands while fighting, and awards are exchanged once
// ended. Today's entries are reached through today(), which adds the simulated players on first
// use. Credits move by two roads, rob after a player's challenge and letSimulatedRob on a timer,
// and both write the robbery into the loser's entry. The day's end copies the entries into the
// history.
enum Phase { Ended = 1, TakingIn = 2, Fighting = 3, NotOpen = 4 };

constexpr int headStart = 300;     // credits of a take-in paid in diamonds
constexpr int robbedPercent = 10;  // of the loser's credits, and at least the settings' points for a win
constexpr int consolationGold = 1000;
constexpr std::uint64_t seedPurpose = 0xb7a1;
constexpr Seconds robbingPeriod = 10 * minute;
// Rolled in each run for each online participant who has credits, so one who stays online is
// robbed about three times an hour: six runs at one half.
constexpr double robbingChance = 0.5;

// The credits here are what this one robbery took, not what the robber holds.
struct Robbery {
    PlayerId by = 0;
    int credits = 0;
    STORED(by, credits)
};

// Having an entry is what makes a player a participant; one with 0 credits is still ranked and may
// exchange the place.
struct Entry {
    int credits = 0;
    std::vector<Robbery> robbedBy;
    bool awardTaken = false;
    STORED(credits, robbedBy, awardTaken)
};

struct BrawlDay {
    std::map<PlayerId, Entry> entries;
    bool seeded = false;
    STORED_AS("brawlToday", entries, seeded)
};

struct BrawlHistory {
    std::map<PlayerId, Entry> yesterday;
    int forcedPhase = 0;  // set by the test control; 0 follows the clock
    STORED_AS("brawlHistory", yesterday, forcedPhase)
};

const PVPTavernConfigManager& settings() {
    return *PVPTavernConfigManager::getInstance();
}

// Half of the simulated players take part, with some credits already won.
BrawlDay& today(World& world) {
    auto& day = world.today<BrawlDay>();
    // The flag is stored with the entries, so the simulated players are drawn once and later calls
    // leave their credits as the fights have made them.
    if (!day.seeded) {
        day.seeded = true;
        auto dice = companyDice(world, seedPurpose);
        for (const Player* simulated : world.simulatedPlayers()) {
            // The product is taken before the division by 4: with 10 points for a win, a roll of
            // 13 gives 130 / 4 = 32 credits, and the highest roll gives 100, or ten wins.
            if (dice.chance(0.5))
                day.entries[simulated->id].credits = dice.between(0, 40) * settings().getjifenGet() / 4;
        }
    }
    return day;
}

// Highest credits first, equals in the order of their ids.
std::vector<std::pair<PlayerId, const Entry*>> ranked(const std::map<PlayerId, Entry>& entries) {
    // The pointers lead into the caller's map, so the list must not outlive it.
    std::vector<std::pair<PlayerId, const Entry*>> list;
    for (const auto& [id, entry] : entries) list.emplace_back(id, &entry);
    // The map yields its ids in ascending order and the stable sort keeps that order among equal
    // credits, so tied players do not swap places from one call to the next.
    std::ranges::stable_sort(list, std::greater{}, [](const auto& each) { return each.second->credits; });
    return list;
}

// Ranks the whole map to find one id. The leader is 0, and -1 means the player takes no part.
int placeOf(const std::map<PlayerId, Entry>& entries, PlayerId id) {
    const auto list = ranked(entries);
    const auto found = std::ranges::find(list, id, &std::pair<PlayerId, const Entry*>::first);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

json::Value competitorJson(World& world, PlayerId id, int credits, int place, int grabbed = 0) {
    const Player* player = world.find(id);
    // An id the world cannot find becomes an empty object, so the lists built from these keep a
    // slot for it.
    if (!player) return json::object();
    return json::object({{"user_id", json::decimal(id)},
                         {"nick_name", player->name},
                         {"battle_index", fightingPower(*player)},
                         {"cur_credits", credits},
                         {"ranking", place},
                         {"level", player->level()},
                         {"grab_credits", grabbed}});
}

bool takesPart(World& world, PlayerId id) {
    return today(world).entries.contains(id);
}

void sendState(Request& request) {
    auto& world = request.world;
    const PlayerId id = request.player().id;
    const auto& entries = today(world).entries;
    const auto list = ranked(entries);
    const int from = std::max(0, request.number("start_pos"));
    // With 50 entries, a request for 40 to 60 gives the places 40 to 49.
    const int to = std::min(static_cast<int>(list.size()) - 1, request.number("end_pos"));  // inclusive, may be -1

    json::Value users(Json::arrayValue);
    for (int place = from; place <= to; ++place) {
        users.append(competitorJson(world, list[place].first, list[place].second->credits, place));
    }
    const auto own = entries.find(id);
    request.reply({{"title", "Tonight's brawl: rob the strongest and keep your credits!"},
                   {"cur_credits", own == entries.end() ? 0 : own->second.credits},
                   {"ranking", placeOf(entries, id)},
                   {"state", brawlPhase(world)},
                   {"recved_award", own != entries.end() && own->second.awardTaken},
                   {"brawl_user", users}});
}

void takeIn(Request& request) {
    auto& player = request.player();
    // A second take-in is refused because it would set the credits of the existing entry back to
    // the starting sum.
    require(brawlPhase(request.world) == TakingIn && !takesPart(request.world, player.id), RetCode::E_INVALID_OP);
    const bool withDiamonds = request.number("apply_mode") == 2;
    if (withDiamonds) {
        player.spend(Balance::Diamond, settings().getShengCost());
    } else {
        player.spend(Balance::Gold, settings().getNormalCost());
    }
    // The [] creates the entry and so enrols the player; it comes after the payment.
    today(request.world).entries[player.id].credits = withDiamonds ? headStart : 0;
    request.replyAward();
}

void listRobberies(Request& request, const std::map<PlayerId, Entry>& entries) {
    json::Value users(Json::arrayValue);
    const auto own = entries.find(request.player().id);
    if (own != entries.end()) {
        for (const Robbery& robbery : own->second.robbedBy) {
            // The robber's credits and place come from the same day's entries as they stand now,
            // not as they stood at the robbery. A robber without an entry shows 0 credits and
            // place -1.
            const auto robber = entries.find(robbery.by);
            const int credits = robber == entries.end() ? 0 : robber->second.credits;
            users.append(
                competitorJson(request.world, robbery.by, credits, placeOf(entries, robbery.by), robbery.credits));
        }
    }
    request.reply({{"brawl_user", users}});
}

void listYesterday(Request& request) {
    const auto& entries = request.world.state<BrawlHistory>().yesterday;
    json::Value users(Json::arrayValue);
    int place = 0;
    for (const auto& [id, entry] : ranked(entries))
        users.append(competitorJson(request.world, id, entry->credits, place++));
    request.reply({{"brawl_user", users}});
}

void exchange(Request& request) {
    auto& player = request.player();
    auto& entries = today(request.world).entries;
    const auto own = entries.find(player.id);
    // The entry must be known to exist before awardTaken is read through it, so the order of these
    // tests matters.
    require(brawlPhase(request.world) == Ended && own != entries.end() && !own->second.awardTaken,
            RetCode::E_INVALID_OP);

    const int place = placeOf(entries, player.id);
    own->second.awardTaken = true;
    if (place < 3) {
        // Places count from 0 and the awards from 1: the leader's place 0 asks for award 1, the
        // third player's place 2 for award 3.
        player.give(dropList(settings().getDropId(static_cast<PVPTavernAward>(place + 1))));
    } else {
        player.give(Balance::Gold, consolationGold);
    }
    request.replyAward();
}

// A won brawl battle robs the loser of some credits.
void rob(Request& request, const Challenge& challenge) {
    using Kind = Challenge::Kind;
    if (challenge.kind != Kind::TavernBrawl && challenge.kind != Kind::BrawlChallenge &&
        challenge.kind != Kind::BrawlRevenge) {
        return;
    }
    auto& world = request.world;
    auto& entries = today(world).entries;
    // Both sides must have entered; otherwise the lookups by [] further down would enrol whoever
    // is missing.
    if (brawlPhase(world) != Fighting || !entries.contains(challenge.challenger.id) ||
        !entries.contains(challenge.rival.id)) {
        return;
    }
    // Charged before the outcome is looked at, so a lost challenge costs energy too. The other two
    // kinds cost none here.
    if (challenge.kind == Kind::BrawlChallenge) challenge.challenger.spend(Balance::Energy, settings().getquickCost());
    if (!challenge.won) return;

    Entry& loser = entries[challenge.rival.id];
    // With 10 points for a win, a loser holding 250 gives up 25, one holding 60 gives up 10, and
    // one holding 4 gives up those 4, so credits never fall below zero here.
    const int taken = std::min(loser.credits, std::max(settings().getjifenGet(), loser.credits * robbedPercent / 100));
    loser.credits -= taken;
    loser.robbedBy.push_back({challenge.challenger.id, taken});
    // The winner gains exactly what the loser gave up, so a robbery leaves the sum of all credits
    // unchanged.
    entries[challenge.challenger.id].credits += taken;

    // At least 1, because it divides below. A rival of power 1500 against our 1000 is reported as
    // 150.
    const int ours = std::max(1, fightingPower(challenge.challenger));
    request.reply({{"inc_brawl_credits", taken},
                   {"brawl_diff_prop", fightingPower(challenge.rival) * 100 / ours},
                   {"brawl_prop", robbedPercent * 100}});
}

const ChallengeRule robbing("brawl", rob);

// Now and then a simulated competitor robs a real one who is online, as a real rival would while the player is away.
void letSimulatedRob(World& world) {
    if (brawlPhase(world) != Fighting) return;
    auto& entries = today(world).entries;
    auto dice = companyDice(world, seedPurpose + 1);
    for (const Player* victim : world.onlinePlayers()) {
        const auto entry = entries.find(victim->id);
        // The dice come last in this test, so they are rolled only for participants who have
        // something to lose.
        if (entry == entries.end() || entry->second.credits <= 0 || !dice.chance(robbingChance)) continue;
        std::vector<PlayerId> robbers;
        for (const auto& [id, rival] : entries) {
            if (const Player* other = world.find(id); other && other->simulated) robbers.push_back(id);
        }
        if (robbers.empty()) continue;
        const PlayerId robber = dice.pick(robbers);
        // Unlike rob, this takes no percentage: the points for a win, or all that is left if that
        // is less.
        const int taken = std::min(entry->second.credits, settings().getjifenGet());
        entry->second.credits -= taken;
        entry->second.robbedBy.push_back({robber, taken});
        entries[robber].credits += taken;
    }
}

void keepYesterday(World& world) {
    // A full copy, robberies included, replaces that of the day before. Going through today()
    // means that even a day on which nobody opened the brawl leaves its simulated competitors to
    // rank.
    world.state<BrawlHistory>().yesterday = today(world).entries;
}

void control(Request& request) {
    auto& history = request.world.state<BrawlHistory>();
    // Sending 0 hands the phase back to the clock.
    if (json::has(request.body, "state")) history.forcedPhase = request.number("state");
    // Setting credits creates a missing entry, so it also makes the player a participant, whatever
    // the phase.
    if (json::has(request.body, "credits"))
        today(request.world).entries[request.player().id].credits = request.number("credits");
    request.reply({{"state", brawlPhase(request.world)}});
}

const Registration registration("brawl", [](Rules& rules) {
    rules.on(Command::BrawlState, sendState);
    rules.on(Command::JoinBrawl, takeIn);
    // The entries are fetched anew for each request, since the day's record does not stay the same
    // one.
    rules.on(Command::BrawlRobsToday, [](Request& request) { listRobberies(request, today(request.world).entries); });
    rules.on(Command::BrawlRobsYesterday,
             [](Request& request) { listRobberies(request, request.world.state<BrawlHistory>().yesterday); });
    rules.on(Command::BrawlRankingYesterday, listYesterday);
    rules.on(Command::ExchangeBrawlAward, exchange);
    // The figure's brawl bit.
    rules.onFigure([](const Player& player, json::Value& figure) {
        figure["state"] = takesPart(player.world(), player.id) ? 1 : 0;
    });
    rules.onDayEnd(keepYesterday);
    rules.every(robbingPeriod, letSimulatedRob);
    rules.control("brawl", control);
});

}  // namespace

int brawlPhase(World& world) {
    // Forcing is also the only way to reach NotOpen, which the clock below never gives.
    if (const int forced = world.state<BrawlHistory>().forcedPhase) return forced;
    const auto& tables = settings();
    const Seconds start = tables.getstartTime() * hour;
    const Seconds clock = world.now() % day;
    if (clock < start) return TakingIn;
    // With a start of 20 and a length of 2 in the table, taking in would last until second 72000
    // of the day, fighting until 79200, and ended for the rest of it.
    return clock < start + tables.getContinueTime() * hour ? Fighting : Ended;
}

}  // namespace sandbox
