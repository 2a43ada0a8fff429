// Battles against another player outside the arenas: in the tavern, in the brawl, and for revenge.

#include <algorithm>

#include "base/Format.h"
#include "data/tables/PlayerTables.h"
#include "sandbox/Handlers.h"
#include "sandbox/battle/Battles.h"
#include "sandbox/core/Tables.h"
#include "sandbox/rules/Challenge.h"
#include "sandbox/rules/Chat.h"
#include "sandbox/rules/Mailbox.h"

namespace sandbox {
namespace {

// Victories alone count towards this: settle raises the tally when the challenger wins, so lost
// challenges against the same rival are unlimited.
constexpr int mostWinsOverOneRival = 5;  // a day
constexpr int prestigeForWinning = 10;
constexpr int prestigeForLosing = 2;
constexpr double plunderChance = 0.2;
constexpr int plunderPerLevel = 60;
constexpr int plunderedShare = 20;  // at most a twentieth of the rival's gold
constexpr int broadcastPrice = 10;  // diamonds; the victory panel shows it

// Kept per day through player.today. settle fills both fields after a win, chosenRival reads the
// tally, and broadcastVictory empties the announcement.
struct Victories {
    std::map<PlayerId, int> over;
    PlayerId unannounced = 0;  // the last one, until it is broadcast
    STORED_AS("challengeVictories", over, unannounced)
};

int energyCost() {
    return BaseCostConfigManager::getInstance()->tavern_cost;
}

// Both ways into a challenge, begin and fightAtOnce, pass through here before any fighting, so a
// refusal costs nothing. Energy is only checked at this point; settle takes it.
const Player& chosenRival(Request& request, PlayerId id) {
    auto& player = request.player();
    const auto& rival = found(request.world.find(id), RetCode::E_INVALID_PLAYER);
    require(rival.id != player.id, RetCode::E_INVALID_OP);
    require(player.balance(Balance::Energy) >= energyCost(), RetCode::E_NOT_ENOUGH_ENERGY);
    // Indexing the map creates a zero entry for a rival who has not been beaten today, so the
    // first challenge compares 0 with the limit. After five wins the sixth challenge is refused.
    if (player.today<Victories>().over[rival.id] >= mostWinsOverOneRival) {
        refuse(RetCode::E_PUB_PVP_LIMIT, json::object({{"limit_tips", rival.name + " has had enough for today."}}));
    }
    return rival;
}

// The victory panel turns three cards: one prize, and two items that were missed.
void dealPrize(Request& request, const Challenge& challenge) {
    auto& random = request.random();
    const auto& cards = serverData("Challenges.json");
    // The missed cards are written before the prize is decided, so they are in the answer whether
    // the prize is gold or goods.
    for (int card = 0; card < 2; ++card) {
        const Item missed{.id = random.pick(json::getInts(cards, "missed")), .count = 1};
        request.answer["miss_item"].append(itemJson(missed, 0));
    }

    // The smaller of two caps. A level 10 rival with 10000 gold yields min(500, 600) = 500; with
    // 30000 gold the level cap holds it at 600. Integer division makes it 0 for a rival with fewer
    // than 20 gold.
    const auto loot = std::min<std::int64_t>(challenge.rival.balance(Balance::Gold) / plunderedShare,
                                             challenge.rival.level() * plunderPerLevel);
    // A rival with nothing to take fails the first test, so no chance is drawn and the winner goes
    // on to the prize cards.
    if (loot > 0 && random.chance(plunderChance)) {
        // Only from simulated players: a real one's client would not hear of the loss.
        if (challenge.rival.simulated) challenge.rival.spend(Balance::Gold, loot);
        challenge.challenger.give(Balance::Gold, loot);
        request.reply({{"grab", true}});
        return;
    }
    // When part of the drawn prize finds no room, the first entry of "prizes" is given as well, so
    // that entry should be something that needs no room.
    const auto leftOver = challenge.challenger.giveWhatFits(goodsFrom(random.pick(cards["prizes"])));
    if (!leftOver.empty()) challenge.challenger.give(goodsFrom(cards["prizes"][0]));
}

// The outcome is stored from the challenger's side, so the wording turns it round: won means that
// the reader of this letter was defeated. The push carries the seed of the battle that was fought.
void tellRival(const Challenge& challenge, std::uint32_t seed) {
    const auto& name = challenge.challenger.name;
    const auto title = (challenge.won ? "Defeated by " : "You held off ") + name;
    const auto report =
        name + (challenge.won ? " challenged you and won.\nTime for revenge?" : " challenged you and lost.");
    sendMail(challenge.rival, {.title = title, .content = report, .box = Letter::Box::Battle});
    challenge.rival.push(Command::BeingBattledPush,
                         attackNotice(challenge.challenger, challenge.rival, seed, challenge.won));
}

// The common end of both kinds of challenge. The streak and the prize are settled before the
// challenge rules run, and the answer is put together last, so that it shows the final state.
void settle(Request& request, PlayerId rivalId, bool won, std::uint32_t seed) {
    auto& player = request.player();
    // The rival comes from world.edit because a challenge changes him too: his streak, his gold
    // and his mail. The challenge refers to both players themselves, so what is done through it
    // lasts.
    const Challenge challenge{player, request.world.edit(rivalId),
                              static_cast<Challenge::Kind>(request.number("battle_type")), won};
    const auto subject = static_cast<std::int64_t>(rivalId);

    player.spend(Balance::Energy, energyCost());
    player.give(Balance::Prestige, won ? prestigeForWinning : prestigeForLosing);
    // One loss ends the streak: after three wins in a row a fourth makes it 4, and a defeat makes
    // it 0.
    player.tavernWinStreak = won ? player.tavernWinStreak + 1 : 0;
    player.announce(Deed::ChallengeFought, subject);
    if (won) {
        auto& victories = player.today<Victories>();
        ++victories.over[rivalId];
        // Only the latest victory can be broadcast. A new win replaces an older one that was not
        // announced.
        victories.unannounced = rivalId;
        // Being beaten ends the rival's own streak. If he holds out, his streak stays as it was
        // and does not grow.
        challenge.rival.tavernWinStreak = 0;
        player.give(Balance::Exp, player.level());
        dealPrize(request, challenge);
        player.announce(Deed::ChallengeWon, subject);
    }
    // Rules are called for lost challenges too, so a rule that is meant for victories has to look
    // at the challenge's outcome itself.
    for (const auto& [name, rule] : ChallengeRule::all()) rule(request, challenge);
    if (!challenge.rival.simulated) tellRival(challenge, seed);

    request.replyAward();
    request.reply({{"pub_con_win", player.tavernWinStreak},
                   {"self_avatar", figureJson(player)},
                   {"other_side_avatar", figureJson(challenge.rival)}});
}

// The rival's id goes along as the subject of the battle and comes back in finish as
// result.subject, so the second request need not name him again.
void begin(Request& request) {
    const auto& rival = chosenRival(request, request.id("dest_user_id"));
    startBattle(request, teamOf(rival), Command::ChallengeBattleResult, rival.id);
}

void finish(Request& request) {
    const auto result = finishBattle(request, Command::ChallengeBattleResult);
    settle(request, result.subject, result.won, result.seed);
}

// The whole challenge in one request: the server works out the battle itself instead of waiting
// for a result from the client. The same seed goes to the battle and to settle, so the rival is
// told of the fight that took place.
void fightAtOnce(Request& request) {
    const auto& rival = chosenRival(request, json::getUInt64(json::at(request["enemy_player"], 0), "id"));
    const std::uint32_t seed = request.random().next();
    const Battle battle(teamOf(request.player()), teamOf(rival), seed);
    const bool won = battle.attackersWin();
    request.reply({{"battle_info", battle.data}, {"battle_record", battleRecord(won)}});
    settle(request, rival.id, won, seed);
}

void broadcastVictory(Request& request) {
    auto& player = request.player();
    // Reading and clearing are one step, so a victory can be broadcast once. The test against 0 is
    // needed because a request naming id 0 would otherwise match the empty slot.
    const PlayerId beaten = std::exchange(player.today<Victories>().unannounced, 0);
    require(beaten != 0 && beaten == request.id("dest_user_id"), RetCode::E_INVALID_OP);
    player.spend(Balance::Diamond, broadcastPrice);
    proclaim(request.world,
             formatText("%s has thrashed %s in the tavern!", player.name, found(request.world.find(beaten)).name));
    request.reply({{"cur_diamond", player.balance(Balance::Diamond)}});
}

const Registration registration("challenges", [](Rules& rules) {
    rules.on(Command::ChallengeBattle, begin);
    rules.on(Command::ChallengeBattleResult, finish);
    rules.on(Command::BattleData, fightAtOnce);
    rules.on(Command::BroadcastVictory, broadcastVictory);
});

}  // namespace
}  // namespace sandbox
