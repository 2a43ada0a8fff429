// The graded arena: sets of three rivals near the player's grade, grade credits, promotion series, the top list and
// the prestige exchange. The rivals are other players, mostly simulated ones.

#include <algorithm>
#include <cstdlib>

#include "base/ArenaGrade.h"
#include "data/tables/PlayerTables.h"
#include "sandbox/Handlers.h"
#include "sandbox/battle/Battles.h"
#include "sandbox/core/Random.h"
#include "sandbox/core/Tables.h"
#include "sandbox/features/Arena.h"
#include "sandbox/rules/HeroAttributes.h"

namespace sandbox {
namespace {

constexpr int setSize = 3;
constexpr int fullCredits = 100;
constexpr int creditsForWinning = 25;
constexpr int creditsForLosing = 10;
constexpr int creditsAfterFailedSeries = 80;
constexpr int seriesWinsNeeded = 2;  // of three
// The rivals are drawn from up to 3 * 3 = 9 players, so that a new search can bring new faces.
constexpr int candidatesPerPlace = 3;
constexpr int topListLength = 20;
constexpr int gradesPerTier = 5;
// Grade 5 can still fade to 4, where fading stops.
constexpr int lowestGradeThatFades = gradesPerTier;  // the first tier is never lost
constexpr int prestigePerWin = 10;
constexpr int goldPerRivalLevel = 30;

struct Rival {
    PlayerId id = 0;
    int beatFlag = 0;  // 0 not fought, 1 beaten, 2 lost
    STORED(id, beatFlag)
};

// The lasting arena state of one player. Battles keep the credits between 0 and 100, and a full
// 100 opens a promotion series. While `promotion` is set, results go into the series counts
// instead of the credits. `seriesOver` outlasts the series and marks the listed rivals as used up
// until the next search.
struct ArenaRecord {
    int credits = 0;
    int battles = 0;
    int wins = 0;
    std::vector<Rival> rivals;
    bool promotion = false;
    bool seriesOver = false;  // its set is not to be fought on
    int seriesWins = 0;
    int seriesLosses = 0;
    int gradeShown = 0;  // the grade that the client was last told; a lower one now is news
    STORED_AS("arena", credits, battles, wins, rivals, promotion, seriesOver, seriesWins, seriesLosses, gradeShown)
};

// `fought` spares the player from fade(), and `exchanged` counts towards the limits that renew
// each day.
struct ArenaToday {
    bool fought = false;
    std::map<int, int> exchanged;  // award id to times
    STORED_AS("arenaToday", fought, exchanged)
};

// Counts towards the limits that do not renew.
struct ArenaOnce {
    std::map<int, int> exchanged;
    STORED_AS("arenaOnce", exchanged)
};

int energyCost() {
    return BaseCostConfigManager::getInstance()->spvp_cost;
}

// A rival of grade 4 is worth 10 + 4 = 14.
int prestigeFor(const Player& rival) {
    return prestigePerWin + rival.arenaGrade;
}

int goldFor(const Player& rival) {
    return goldPerRivalLevel * rival.level();
}

// A few of the players whose grade is nearest to `grade`, the player excepted, in random order.
std::vector<const Player*> rivalsNear(Request& request, int grade) {
    const PlayerId self = request.player().id;
    // The negated distance puts the nearest first: for grade 7, players of grades 7, 8 and 5 score
    // 0, -1 and -2.
    auto ranked = request.world.ranking([&](const Player& other) { return -std::abs(other.arenaGrade - grade); });
    // A player without a line-up has no team to fight against.
    std::erase_if(ranked, [&](const Player* other) { return other->id == self || other->roster.lineUp().empty(); });
    // Cuts to the nearest nine, shuffles these and keeps three, so the set varies but stays close
    // to the grade. In a small world it can have fewer than three rivals, or none.
    ranked.resize(std::min<std::size_t>(ranked.size(), setSize * candidatesPerPlace));
    request.random().shuffle(ranked);
    ranked.resize(std::min<std::size_t>(ranked.size(), setSize));
    return ranked;
}

void drawRivals(Request& request, ArenaRecord& arena, int grade) {
    arena.rivals.clear();
    // Rivals are stored by id, since the record is saved and must not hold pointers to players.
    for (const Player* rival : rivalsNear(request, grade)) arena.rivals.push_back({rival->id, 0});
}

json::Value rivalJson(const Request& request, const Rival& rival, int pos) {
    // The data is looked up anew each time, so level, grade and line-up are the rival's present
    // ones, not those at the time of the draw.
    const Player& other = found(request.world.find(rival.id));
    json::Value record = json::object({{"pos", pos},
                                       {"user_id", json::decimal(other.id)},
                                       {"nick_name", other.name},
                                       {"level", other.level()},
                                       {"ranking", other.arenaGrade},
                                       {"beat_flag", rival.beatFlag},
                                       {"award_gold", goldFor(other)},
                                       {"award_prestige", prestigeFor(other)},
                                       {"avatar", figureJson(other)}});
    record["battle_index"] = Json::arrayValue;
    record["hero"] = Json::arrayValue;
    for (const OwnedHero* hero : other.roster.lineUp()) {
        // "battle_index" and "hero" run in step: the same position in both means the same hero.
        record["battle_index"].append(fightingPower(other, hero->stagePos));
        record["hero"].append(heroJson(other, *hero));
    }
    return record;
}

json::Value rivalsJson(const Request& request, const ArenaRecord& arena) {
    json::Value list(Json::arrayValue);
    for (int pos = 0; pos < std::ssize(arena.rivals); ++pos) list.append(rivalJson(request, arena.rivals[pos], pos));
    return list;
}

// Also true for an empty set, as all_of() is for no elements.
bool allFought(const ArenaRecord& arena) {
    return std::ranges::all_of(arena.rivals, [](const Rival& rival) { return rival.beatFlag != 0; });
}

void sendState(Request& request) {
    auto& player = request.player();
    auto& arena = player.state<ArenaRecord>();
    // Reports a drop once. With 8 shown and a grade of 7 now, the answer has 8 as "ori_grade"; the
    // next call finds 7 on both sides and says nothing.
    const int shown = std::exchange(arena.gradeShown, player.arenaGrade);
    if (player.arenaGrade < shown) request.reply({{"degraded", true}, {"ori_grade", shown}});
    request.reply({{"cur_grade", player.arenaGrade},
                   {"cur_grade_credit", arena.credits},
                   {"promotion", arena.promotion},
                   {"pvp_user", arena.seriesOver ? json::Value(Json::arrayValue) : rivalsJson(request, arena)}});
}

// Sends the current set, after drawing a new one where that is due. A plain search with rivals
// still to fight changes nothing, so asking again gives no new draw.
void matchRivals(Request& request) {
    auto& player = request.player();
    auto& arena = player.state<ArenaRecord>();
    if (request.flag("promotion")) {
        // A series needs full credits and a grade above to rise to.
        require(arena.credits == fullCredits && player.arenaGrade < kTopArenaGrade, RetCode::E_INVALID_OP);
        // A running series with rivals left is sent again as it is, so that a repeated request
        // neither changes the rivals nor wipes the wins and losses.
        if (!arena.promotion || allFought(arena)) {
            arena.promotion = true;
            arena.seriesOver = false;
            arena.seriesWins = arena.seriesLosses = 0;
            // Series rivals come from around the grade that the player is trying to reach.
            drawRivals(request, arena, player.arenaGrade + 1);
        }
    } else if (request.flag("refresh") || arena.rivals.empty() || allFought(arena) || arena.seriesOver) {
        arena.seriesOver = false;
        // A series that is given up counts as lost.
        if (arena.promotion) arena.credits = creditsAfterFailedSeries;
        arena.promotion = false;
        drawRivals(request, arena, player.arenaGrade);
    }
    request.reply({{"cur_grade_credits", arena.credits}, {"pvp_user", rivalsJson(request, arena)}});
}

void challenge(Request& request) {
    auto& player = request.player();
    auto& arena = player.state<ArenaRecord>();
    const int pos = request.index("pos", arena.rivals.size());
    // Each rival of a set can be fought once; finish() sets the flag.
    require(arena.rivals[pos].beatFlag == 0, RetCode::E_INVALID_OP);
    // Just a check: the energy is taken in finish(), when the result is in.
    require(player.balance(Balance::Energy) >= energyCost(), RetCode::E_NOT_ENOUGH_ENERGY);
    const Player& rival = found(request.world.find(arena.rivals[pos].id), RetCode::E_INVALID_PLAYER);
    // The position goes along as the battle's subject, by which finish() finds the rival again.
    startBattle(request, teamOf(rival), Command::ArenaBattleResult, static_cast<std::uint64_t>(pos));
}

// Settles one battle of a series. Returns whether the grade rose and whether the series ended without it. A series
// that ends leaves no set behind: the next search draws rivals of the grade that the player now has.
std::pair<bool, bool> settleSeries(Player& player, ArenaRecord& arena, bool won) {
    // The conditional yields the counter itself, not a copy, so the increment lands in the record.
    ++(won ? arena.seriesWins : arena.seriesLosses);
    const bool upgraded = arena.seriesWins >= seriesWinsNeeded;
    // More than 3 - 2 = 1 losses end the series: at the second one, two wins out of three are out
    // of reach.
    const bool stopped = arena.seriesLosses > setSize - seriesWinsNeeded;
    if (upgraded) {
        arena.credits = 0;
        // gradeShown rises too. If it stayed at 7 while the grade went to 8 and faded back to 7
        // before the next visit, the player would not hear of the loss.
        arena.gradeShown = ++player.arenaGrade;
    } else if (stopped) {
        // One ordinary win is enough for another attempt: 80 + 25 is capped at 100.
        arena.credits = creditsAfterFailedSeries;
    }
    if (upgraded || stopped) arena.promotion = false;
    return {upgraded, stopped};
}

// Turns the outcome of a battle begun by challenge() into arena results: first the rival's flag
// and the counts, then series or credits, then the rewards, the notice to the rival and the
// answer.
void finish(Request& request) {
    const auto result = finishBattle(request, Command::ArenaBattleResult);
    auto& player = request.player();
    auto& arena = player.state<ArenaRecord>();
    const auto pos = static_cast<std::size_t>(result.subject);
    require(pos < arena.rivals.size(), RetCode::E_INVALID_OP);
    // Stays a valid reference because nothing below adds or removes rivals.
    Rival& fought = arena.rivals[pos];
    const Player& rival = found(request.world.find(fought.id), RetCode::E_INVALID_PLAYER);

    // Charged for a defeat as well as a win.
    player.spend(Balance::Energy, energyCost());
    player.today<ArenaToday>().fought = true;
    fought.beatFlag = result.won ? 1 : 2;
    ++arena.battles;
    if (result.won) ++arena.wins;

    bool upgraded = false;
    bool stopped = false;
    if (arena.promotion) {
        std::tie(upgraded, stopped) = settleSeries(player, arena, result.won);
        // The rivals stay in the record, but sendState() now shows an empty list and the next
        // search draws anew.
        if (upgraded || stopped) arena.seriesOver = true;
    } else {
        // The bounds swallow what goes beyond them: 90 + 25 gives 100, and 5 - 10 gives 0.
        arena.credits =
            std::clamp(arena.credits + (result.won ? creditsForWinning : -creditsForLosing), 0, fullCredits);
    }
    if (result.won) {
        player.give(Balance::Prestige, prestigeFor(rival));
        player.give(Balance::Gold, goldFor(rival));
        const auto& missed = json::getInts(serverData("Arena.json"), "missed");
        for (int card = 0; card < 2; ++card) {
            // These two cards are only named in the answer as what was missed; the player does not
            // get them. Both are drawn independently, so they can be the same.
            request.answer["miss_item"].append(itemJson({.id = request.random().pick(missed), .count = 1}, 0));
        }
    }
    player.announce(Deed::ArenaFought);
    if (result.won) player.announce(Deed::ArenaWon);
    if (!rival.simulated) {
        // `rival` is const, and a player has to pass through edit() to be changed and saved. The
        // notice carries this battle's seed.
        request.world.edit(rival.id).push(Command::BeingBattledPush,
                                          attackNotice(player, rival, result.seed, result.won));
    }
    request.replyAward();
    request.reply({{"cur_arena_grade", player.arenaGrade},
                   {"cur_grade_credits", arena.credits},
                   {"play_arena_grade_times", arena.battles},
                   {"play_arena_grade_win_times", arena.wins},
                   {"grade_upgraded", upgraded},
                   {"stop_promotion", stopped},
                   {"cur_prestige", json::decimal(static_cast<std::uint64_t>(player.balance(Balance::Prestige)))}});
}

void topList(Request& request) {
    const auto ranked = request.world.ranking([](const Player& other) { return other.arenaGrade; });
    auto& top = request.answer["top_pvp_user"] = Json::arrayValue;
    // "ranking" counts from 0, and players of the same grade stand in the order of their ids.
    for (int rank = 0; rank < topListLength && rank < std::ssize(ranked); ++rank) {
        const Player& other = *ranked[rank];
        top.append(json::object({{"ranking", rank},
                                 {"user_id", json::decimal(other.id)},
                                 {"nick_name", other.name},
                                 {"level", other.level()},
                                 {"award_gold", goldFor(other)},
                                 {"award_prestige", prestigeFor(other)},
                                 {"avatar", figureJson(other)}}));
    }
}

const json::Value& exchangeList() {
    return json::member(serverData("Arena.json"), "exchange");
}

// The grade that the server names, counting 1 as the top one.
int serverGrade(int grade) {
    // The top grade becomes 1, and grade 0 becomes kTopArenaGrade + 1.
    return kTopArenaGrade + 1 - grade;
}

int timesExchanged(const Player& player, const json::Value& entry) {
    const int id = json::getInt(entry, "award_id");
    // An "ilt_type" of 1 means a limit per day; any other value means one that does not renew.
    const auto& taken = json::getInt(entry, "ilt_type") == 1 ? player.today<ArenaToday>().exchanged
                                                             : player.state<ArenaOnce>().exchanged;
    const auto found = taken.find(id);
    // An id without an entry has not been exchanged yet. operator[] is no option here, as the map
    // is const.
    return found == taken.end() ? 0 : found->second;
}

int left(const Player& player, const json::Value& entry) {
    // Does not go below 0 even if the content lowers a limit later: a limit of 3 after 5 exchanges
    // leaves 0, not -2.
    return std::max(0, json::getInt(entry, "limit") - timesExchanged(player, entry));
}

void listExchange(Request& request) {
    const auto& player = request.player();
    auto& list = request.answer["award"] = Json::arrayValue;
    for (const auto& entry : json::elements(exchangeList())) {
        list.append(json::object(
            {{"award_id", json::getInt(entry, "award_id")},
             {"ilt_type", json::getInt(entry, "ilt_type")},
             {"limit_count", left(player, entry)},
             {"prestige", json::getInt(entry, "prestige")},
             {"item_type", 1},
             {"item", itemJson({.id = json::getInt(entry, "item"), .count = json::getInt(entry, "count", 1)}, 0)},
             {"limit_grade", serverGrade(json::getInt(entry, "grade"))}}));
    }
}

// The client sends just the id; price, item, limit and grade are taken from the server's list.
void exchange(Request& request) {
    auto& player = request.player();
    const int id = request.number("award_id");
    const auto& entries = json::elements(exchangeList());
    const auto entry =
        std::ranges::find_if(entries, [&](const auto& row) { return json::getInt(row, "award_id") == id; });
    require(entry != entries.end(), RetCode::E_NOTFOUND);
    // Compares in the game's own counting, where higher is better, not in the reversed one that
    // listExchange() sends.
    require(player.arenaGrade >= json::getInt(*entry, "grade"), RetCode::E_INVALID_OP);
    require(left(player, *entry) > 0, RetCode::E_REDEEMED);

    player.spend(Balance::Prestige, json::getInt(*entry, "prestige"));
    player.give(Goods::item(json::getInt(*entry, "item"), json::getInt(*entry, "count", 1)));
    // Has to choose between the two maps by the same test as timesExchanged(), or the limit would
    // not see this exchange.
    auto& taken = json::getInt(*entry, "ilt_type") == 1 ? player.today<ArenaToday>().exchanged
                                                        : player.state<ArenaOnce>().exchanged;
    ++taken[id];
    request.replyAward();
    request.reply({{"award_id", id},
                   {"cur_avail_count", left(player, *entry)},
                   {"cur_prestige", json::decimal(static_cast<std::uint64_t>(player.balance(Balance::Prestige)))}});
}

// An idle day costs a grade, from the second tier on. The client hears of it when it next asks for the arena.
void fade(World& world) {
    // Must run before the day's state is cleared, as `fought` would then be false for everyone.
    // players() returns a list of its own, so edit() does not disturb the loop.
    for (const Player* listed : world.players()) {
        if (listed->simulated || listed->arenaGrade < lowestGradeThatFades) continue;
        if (listed->today<ArenaToday>().fought) continue;
        // Reached only by those who lose a grade, so the others are not marked for saving.
        Player& player = world.edit(listed->id);
        // gradeShown is left as it was, and by that difference sendState() notices the drop.
        --player.arenaGrade;
        player.state<ArenaRecord>().credits = 0;
    }
}

// For tests: sets the grade, the credits and the counts, or lowers the grade as an idle day would.
void control(Request& request) {
    auto& player = request.player();
    auto& arena = player.state<ArenaRecord>();
    // Sets gradeShown along with the grade, so a lower value is not reported as a loss. "degrade"
    // leaves it alone and so does lead to the report.
    if (json::has(request.body, "grade")) player.arenaGrade = arena.gradeShown = request.number("grade");
    if (json::has(request.body, "credits")) arena.credits = request.number("credits");
    if (json::has(request.body, "battles")) arena.battles = request.number("battles");
    if (json::has(request.body, "wins")) arena.wins = request.number("wins");
    if (json::has(request.body, "degrade"))
        player.arenaGrade = std::max(0, player.arenaGrade - request.number("degrade"));
    request.reply({{"grade", player.arenaGrade}, {"credits", arena.credits}});
}

// Someone else fights the player's line-up: the player can watch it later.
void attack(Request& request) {
    auto& player = request.player();
    // Used when the request names no attacker: one of the simulated players is then picked at
    // random.
    const auto simulated = request.world.simulatedPlayers();
    const Player& attacker = json::has(request.body, "attacker")
                                 ? found(request.world.find(request.id("attacker")), RetCode::E_INVALID_PLAYER)
                                 : *request.random().pick(simulated);
    // Drawn once and used for both the battle and the notice, so that what is watched later is the
    // same fight.
    const std::uint32_t seed = request.random().next();
    const Battle battle(teamOf(attacker), teamOf(player), seed);
    // Just the notice is sent: credits, grade and battle counts stay as they are.
    player.push(Command::BeingBattledPush, attackNotice(attacker, player, seed, battle.attackersWin()));
    request.reply({{"attacker", json::decimal(attacker.id)}, {"won", battle.attackersWin()}});
}

// A simulated player holds the grade of their level and has fought for it: the higher the grade, the more battles
// behind it and the better the share won. Their own dice leave the world's throws as they were.
void seedSimulated(Player& player) {
    player.arenaGrade = arenaGradeOfLevel(player.level());
    auto& arena = player.state<ArenaRecord>();
    // Seeded with the id, so the same player gets the same record in every world.
    Random random(player.id);
    // Grade 5 gives 38 to 90 battles, of which 40 to 60 percent are won. With 70 battles at 45
    // percent, the division rounds 31.5 down to 31 wins.
    arena.battles = random.between(player.arenaGrade * 6 + 8, player.arenaGrade * 12 + 30);
    arena.wins = arena.battles * random.between(35 + player.arenaGrade, 55 + player.arenaGrade) / 100;
}

const Registration registration("arena", [](Rules& rules) {
    rules.on(Command::ArenaState, sendState);
    rules.on(Command::ArenaOpponents, matchRivals);
    rules.on(Command::ArenaBattle, challenge);
    rules.on(Command::ArenaBattleResult, finish);
    rules.on(Command::ArenaRanking, topList);
    rules.on(Command::PrestigeAwards, listExchange);
    rules.on(Command::ExchangePrestige, exchange);
    rules.onSimulated(seedSimulated);
    // Uses the same keys as the answer of finish(), so the client finds these values under one
    // name in both.
    rules.onUserInfo([](const Player& player, json::Value& fields) {
        const auto& arena = player.state<ArenaRecord>();
        fields["cur_grade_credits"] = arena.credits;
        fields["play_arena_grade_times"] = arena.battles;
        fields["play_arena_grade_win_times"] = arena.wins;
    });
    rules.onDayEnd(fade);
    rules.control("arena", control);
    rules.control("attack", attack);
});

}  // namespace

int arenaGradeOfLevel(int level) {
    // Spreads the levels evenly over the grades. With a top grade of 24 and a top level of 99,
    // say, level 50 gives 50 * 25 / 100 = 12. The product has to come first, as level / 100 alone
    // would round down to 0. The clamp catches levels outside the range.
    return std::clamp(level * (kTopArenaGrade + 1) / (Player::topLevel + 1), 0, kTopArenaGrade);
}

// ArenaRecord is local to this file, so other features get the two counts as a copy.
ArenaTally arenaTallyOf(const Player& player) {
    const auto& arena = player.state<ArenaRecord>();
    return {.battles = arena.battles, .wins = arena.wins};
}

}  // namespace sandbox
