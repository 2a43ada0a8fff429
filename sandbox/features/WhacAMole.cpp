// Whack-a-mole: a token for each game, the best scores, the daily gold by the day's best, and the ranking.

#include <algorithm>

#include "base/Format.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/SideGameTables.h"
#include "sandbox/Handlers.h"

namespace sandbox {
namespace {

constexpr int tiers = 6;
constexpr int ranksShown = 20;
constexpr int unranked = 500;  // the client shows any place from here on as none
// The most a game can earn: a wave of six every second of the clock, each hit at the top combo, and each boss
// tapped to the end at the top rate.
constexpr int mostWaves = 62;
constexpr int mostPerHit = 300;
constexpr int mostPerBoss = 51 * 2000;
constexpr int mostBosses = 20;

struct MoleRecord {
    int best = 0;
    std::string token;  // of the game under way; empty once its score is in
    STORED_AS("whacAMole", best, token)
};

struct MoleDay {
    int best = 0;
    bool claimed = false;
    STORED_AS("whacAMoleToday", best, claimed)
};

int bestOf(const Player& player) {
    return player.state<MoleRecord>().best;
}

void status(Request& request) {
    auto& player = request.player();
    const auto& today = player.today<MoleDay>();
    request.reply({{"max_bg_score", bestOf(player)},
                   {"cur_bg_score", today.best},
                   {"avail_recv_award_times", today.claimed ? 0 : 1}});
}

void begin(Request& request) {
    auto& record = request.player().state<MoleRecord>();
    record.token = formatText("%08x%08x", request.random().next(), request.random().next());
    request.reply({{"token", record.token}});
}

void report(Request& request) {
    auto& player = request.player();
    auto& record = player.state<MoleRecord>();
    require(!record.token.empty() && request.text("token") == record.token, RetCode::E_INVALID_OP);
    const int score = request.number("score");
    const int bosses = request.number("big_boss_count");
    require(bosses >= 0 && bosses <= mostBosses, RetCode::E_INVALID_OP);
    require(score >= 0 && score <= mostWaves * 6 * mostPerHit + bosses * mostPerBoss, RetCode::E_INVALID_OP);

    record.token.clear();
    record.best = std::max(record.best, score);
    auto& today = player.today<MoleDay>();
    today.best = std::max(today.best, score);
    request.reply({{"score", score}});
}

// The same choice as the award panel's: the highest tier whose lowest score the day's best passes.
int goldFor(const Player& player, int best) {
    const auto* level = UserGrowUpConfigManager::getInstance()->getConfigByLeveL(player.level());
    for (int tier = tiers; tier >= 1 && level; --tier) {
        const auto* config = WhacAmoleConfigManager::getInstance()->getConfig(tier);
        if (config && config->lowestScore < best)
            return static_cast<int>(static_cast<float>(level->getWhacAMoleUI()) * config->goldNum);
    }
    return 0;
}

void claim(Request& request) {
    auto& player = request.player();
    auto& today = player.today<MoleDay>();
    require(!today.claimed, RetCode::E_TASK_RECVED);
    const int gold = goldFor(player, today.best);
    require(gold > 0, RetCode::E_COND_NOT_REACHED);

    today.claimed = true;
    player.give(Balance::Gold, gold);
    request.replyAward();
}

void ranking(Request& request) {
    auto ranked = request.world.ranking(bestOf);
    std::erase_if(ranked, [](const Player* player) { return bestOf(*player) <= 0; });
    auto& top = request.answer["bg_user"] = Json::arrayValue;
    for (int rank = 0; rank < ranksShown && rank < std::ssize(ranked); ++rank) {
        const Player& player = *ranked[rank];
        top.append(json::object({{"user_id", json::decimal(player.id)},
                                 {"nick_name", player.name},
                                 {"ranking", rank},
                                 {"level", player.level()},
                                 {"score", bestOf(player)},
                                 {"avatar", figureJson(player)}}));
    }
    const auto& me = request.player();
    const auto mine = std::ranges::find(ranked, me.id, &Player::id);
    const int place = mine == ranked.end() ? unranked : static_cast<int>(mine - ranked.begin());
    request.reply({{"ranking", std::min(place, unranked)}, {"score", bestOf(me)}});
}

// Sets the player's best ever ("best") and of the day ("today"), and whether the day's gold is taken ("claimed").
void setScores(Request& request) {
    auto& player = request.player();
    auto& today = player.today<MoleDay>();
    auto& record = player.state<MoleRecord>();
    record.best = json::getInt(request.body, "best", record.best);
    today.best = json::getInt(request.body, "today", today.best);
    today.claimed = json::getBool(request.body, "claimed", today.claimed);
}

// About half of the others have played.
void seedSimulated(Player& player) {
    auto& random = player.world().random();
    if (random.chance(0.5)) player.state<MoleRecord>().best = random.between(2, 400) * 10;
}

const Registration registration("whacAMole", [](Rules& rules) {
    rules.on(Command::MoleStatus, status);
    rules.on(Command::BeginMoleGame, begin);
    rules.on(Command::ReportMoleScore, report);
    rules.on(Command::ClaimMoleAward, claim);
    rules.on(Command::MoleRanking, ranking);
    rules.onSimulated(seedSimulated);
    rules.control("whacAMole", setScores);
});

}  // namespace
}  // namespace sandbox
