// Fighting and sweeping the campaign's stages, and what they pay. The amounts are in content/game/dungeons.py.

#include <algorithm>

#include "data/tables/NewWorldMapConfigManager.h"
#include "data/tables/PlayerTables.h"
#include "sandbox/Handlers.h"
#include "sandbox/battle/Battles.h"
#include "sandbox/core/Tables.h"
#include "sandbox/core/Wardrobe.h"
#include "sandbox/rules/CampaignProgress.h"

namespace sandbox {
namespace {

using StageState = CampaignProgress::StageState;

// Takes a campaign stage from challenge to pay, and repeats cleared stages without a fight. A
// battle spans two requests: challenge checks the stage and stamina and starts it with the stage's
// id as subject, then result matches that id, takes the stamina and pays. Sweeping does everything
// in one request, checking the whole cost first, paying pass by pass and charging last. Both draw
// on the same pay table and rolls, and report gains through Award objects made just before the
// changes they are to show.
constexpr int sweepTicket = 400102;
constexpr int cardPlaces = 18;
constexpr int mostCards = 14;

// A stage's first drop is certain. So are the others on the first win; after that these are their chances.
constexpr double prizeChance = 0.3;
constexpr double heroChance = 0.1;
constexpr double treasureChance = 0.25;
constexpr double outfitChance = 0.02;  // of a swept pass only

const NewWorldMapStruct& namedStage(const Request& request) {
    return stageAt(request.number("dungeon_id"), request.number("stage_id"), request.number("difficulty"));
}

// The entry for a stage holds the goods of every win and, under first_win, the extra ones of the
// first.
const json::Value& payOf(const NewWorldMapStruct& stage) {
    return json::member(serverData("Missions.json"), std::to_string(stage.getID()));
}

// The gold alone, for showing it and for sizing a treasure; payWages is what gives it.
int goldOf(const NewWorldMapStruct& stage) {
    return json::getInt(payOf(stage), "gold");
}

// Only checks the balance; the stamina is taken later, by result or at the end of a sweep.
void requireStamina(const Player& player, int needed) {
    require(player.balance(Balance::Stamina) >= needed, RetCode::E_NOT_ENOUGH_STAMINA);
}

// The experience, potions and gold of every win.
void payWages(Player& player, const NewWorldMapStruct& stage) {
    player.give(goodsFrom(payOf(stage)));
}

// Returns what found room.
GoodsList giveDrops(Player& player, GoodsList drops) {
    // The test does the giving: each piece is handed over on its own, and whatever did not fit is
    // struck from the list. One that fails does not keep the others from being given.
    std::erase_if(drops, [&](const Goods& goods) { return !player.giveWhatFits({goods}).empty(); });
    return drops;
}

// One of three: on a stage of degree 3 paying 100 gold, that is 300 gold, 6 diamonds or 15 jade.
Goods rollTreasure(const NewWorldMapStruct& stage, Random& random) {
    const int richness = stage.getDegree();
    return random.pick(GoodsList{Goods::of(Balance::Gold, goldOf(stage) * 3), Goods::of(Balance::Diamond, 2 * richness),
                                 Goods::of(Balance::Jade, 5 * richness)});
}

GoodsList firstWinDrops(const NewWorldMapStruct& stage) {
    GoodsList drops = goodsFrom(json::member(payOf(stage), "first_win"));
    for (const int item : stage.getDropList()) drops.push_back(Goods::item(item));
    for (const int hero : stage.getMonsterDropList()) drops.push_back(Goods::hero(hero));
    return drops;
}

// Of the stage's items only the first can come from here; the last is left to rollPrize, which is
// rolled separately.
GoodsList rollDrops(const NewWorldMapStruct& stage, Random& random) {
    GoodsList drops;
    if (!stage.getDropList().empty()) drops.push_back(Goods::item(stage.getDropList().front()));
    for (const int hero : stage.getMonsterDropList()) {
        if (random.chance(heroChance)) drops.push_back(Goods::hero(hero));
    }
    if (random.chance(treasureChance)) drops.push_back(rollTreasure(stage, random));
    return drops;
}

std::optional<Goods> rollPrize(const NewWorldMapStruct& stage, Random& random) {
    // The first item is the certain drop, so a prize needs a second one. Of three items the middle
    // one comes only with the first win.
    if (stage.getDropList().size() < 2 || !random.chance(prizeChance)) return std::nullopt;
    return Goods::item(stage.getDropList().back());
}

// Null for goods that no card can show.
json::Value cardJson(const Goods& goods) {
    static const std::map<Balance, const char*> keys{{Balance::Gold, "gold"},
                                                     {Balance::Diamond, "diamond"},
                                                     {Balance::Jade, "jade"},
                                                     {Balance::Stamina, "stamina"},
                                                     {Balance::Energy, "energy"}};
    const int count = static_cast<int>(goods.count);
    switch (goods.kind) {
        case Goods::Kind::Item:
            return json::object({{"item", json::object({{"id", goods.id}, {"overlap_count", count}})}, {"quality", 2}});
        case Goods::Kind::Hero: return json::object({{"drop_hero_id", goods.id}, {"quality", 4}});
        case Goods::Kind::AvatarPart: return json::object({{"avatar_id", goods.id}, {"quality", 3}});
        case Goods::Kind::Balance: break;
    }
    const auto key = keys.find(static_cast<Balance>(goods.id));
    // The empty value returned here is null, which cardsJson takes as a sign to skip these goods.
    if (key == keys.end()) return {};
    return json::object({{key->second, count}, {"quality", key->first == Balance::Gold ? 1 : 3}});
}

// The cards only show what the award has given. They fill the honeycomb from its middle outward.
json::Value cardsJson(const GoodsList& drops) {
    // The order is that of filling: the first card lies on place 10, the second on 6.
    constexpr std::array<int, mostCards> places{10, 6, 13, 9, 7, 14, 5, 12, 8, 11, 2, 16, 3, 17};
    static_assert(std::ranges::max(places) <= cardPlaces);

    json::Value cards(Json::arrayValue);
    for (const Goods& goods : drops) {
        json::Value card = cardJson(goods);
        // The number of cards made so far picks the next place, so skipped goods leave no gap, and
        // the limit keeps that index inside the array. Goods beyond it were still given, just not
        // shown.
        if (card.isNull() || cards.size() == places.size()) continue;
        addFields(card, json::object({{"id", places[cards.size()]}, {"done", true}}));
        cards.append(card);
    }
    return cards;
}

void challenge(Request& request) {
    const auto& stage = namedStage(request);
    require(stateOf(request.player(), stage) != StageState::Locked, RetCode::E_COND_NOT_REACHED);
    requireStamina(request.player(), stage.getStaminaCost());
    // The script is looked up only if asked for and while the stage is not yet cleared; without
    // one the stage's usual team fights.
    const bool wantsScript = request.flag("spec_battle") && stateOf(request.player(), stage) != StageState::Cleared;
    if (const auto script = wantsScript ? scriptedTeams(request.player(), stage.getID()) : std::nullopt) {
        startBattle(request, script->attackers, script->defenders, Command::StageBattleResult, stage.getID());
    } else {
        startBattle(request, missionTeam(stage.getID()), Command::StageBattleResult, stage.getID());
    }
}

// The client applies this before "award", and shows it in a pop-up of its own.
void giveLuckyFind(Request& request, const NewWorldMapStruct& stage) {
    const auto prize = rollPrize(stage, request.random());
    // Made before the goods are given and read after, so that it shows their gain. Nothing is sent
    // if the prize found no room.
    const Award lucky(request.player());
    if (prize && !giveDrops(request.player(), {*prize}).empty()) request.answer["unexpected_award"] = lucky.json();
}

void result(Request& request) {
    auto& player = request.player();
    const auto outcome = finishBattle(request, Command::StageBattleResult);
    const auto& stage = namedStage(request);
    // The request names the stage again, so it must match the one the battle was started for;
    // otherwise a win on one stage could be paid at another's rate.
    require(outcome.subject == static_cast<std::uint64_t>(stage.getID()), RetCode::E_BATTLE_REJECTED);

    // A lost battle never reaches clearStage, because && stops at the first false.
    const bool firstWin = outcome.won && clearStage(player, stage);
    if (outcome.won && !firstWin) giveLuckyFind(request, stage);

    // Made after the lucky find, which has been reported on its own and would otherwise be counted
    // twice.
    const Award award(player);
    // Taken whether the battle was won or lost.
    player.spend(Balance::Stamina, stage.getStaminaCost());
    GoodsList drops;
    if (outcome.won) {
        payWages(player, stage);
        drops = giveDrops(player, firstWin ? firstWinDrops(stage) : rollDrops(stage, request.random()));
        // Added after the giving, for its card only: payWages has already paid this gold, and
        // passing it through giveDrops would pay it again.
        drops.insert(drops.begin(), Goods::of(Balance::Gold, goldOf(stage)));
        player.announce(Deed::StageWon, stage.getID());
    }
    request.reply({{"award", award.json()},
                   {"stage_slot", cardsJson(request.flag("drop_treasure") ? drops : GoodsList())},
                   {"main_progress", player.mainProgress}});
}

// A pass's card has room for one drop.
GoodsList rollSweptDrop(const Player& player, const NewWorldMapStruct& stage, Random& random) {
    GoodsList drops;
    // On a stage with at least two items and a hero, a pass yields the prize in 30 of 100 cases, a
    // hero in 7 (a tenth of the other 70) and one or two of the first item in 63.
    if (const auto prize = rollPrize(stage, random)) {
        drops.push_back(*prize);
    } else if (!stage.getMonsterDropList().empty() && random.chance(heroChance)) {
        drops.push_back(Goods::hero(random.pick(stage.getMonsterDropList())));
    } else if (!stage.getDropList().empty()) {
        drops.push_back(Goods::item(stage.getDropList().front(), random.between(1, 2)));
    }
    // Rolled apart from the drop above, so a pass can bring both.
    if (random.chance(outfitChance)) {
        const int part = randomOutfit(player.male, random).head;
        if (isAvatarPart(part)) drops.push_back(Goods::avatarPart(part));
    }
    return drops;
}

json::Value sweepOnce(Player& player, const NewWorldMapStruct& stage, Random& random) {
    const Award found(player);
    payWages(player, stage);
    giveDrops(player, rollSweptDrop(player, stage, random));
    // Read before the treasure is rolled, so the treasure appears only in its own fields below.
    auto pass = json::object({{"unexpected_award", found.json()}, {"unexpected_inc_gold", goldOf(stage)}});

    if (random.chance(treasureChance)) {
        const Award treasure(player);
        player.give(rollTreasure(stage, random));
        pass["treasure_award"] = treasure.json();
        // Stays 0 when the treasure is diamonds or jade.
        pass["treasure_inc_gold"] = static_cast<int>(treasure.gained(Balance::Gold));
    }
    return pass;
}

void sweep(Request& request) {
    auto& player = request.player();
    const auto& stage = namedStage(request);
    const int times = request.number("clean_times");
    // The mission must be cleared on every difficulty, not just on the one being swept.
    for (int difficulty = 1; difficulty <= CampaignProgress::difficulties; ++difficulty) {
        const auto& sibling = stageAt(stage.getParentStage(), stage.getIndex(), difficulty);
        require(stateOf(player, sibling) == StageState::Cleared, RetCode::E_COND_NOT_REACHED);
    }
    // A count below zero would turn the costs below negative, and they would pass the balance
    // checks.
    require(times > 0, RetCode::E_INVALID_OP);
    require(times <= VIPConfigManager::GetInstance()->getCleanupTimesByVipLevel(player.vipLevel()),
            RetCode::E_VIP_LIMIT);

    // Checked before the passes, whose own gains must not pay for them.
    const int stamina = times * stage.getStaminaCost();
    // Each ticket pays for one pass and diamonds for the rest: 10 passes with 4 tickets cost 6
    // times the cleanup cost.
    const int tickets = std::min(times, player.bag.count(sweepTicket));
    const int diamonds = (times - tickets) * BaseCostConfigManager::GetInstance()->cleanup_cost;
    requireStamina(player, stamina);
    require(player.balance(Balance::Diamond) >= diamonds, RetCode::E_NOT_ENOUGH_DIAMOND);

    for (int pass = 0; pass < times; ++pass)
        request.answer["each_award"].append(sweepOnce(player, stage, request.random()));
    player.announce(Deed::StageWon, stage.getID(), times);

    // Made after the passes, so it shows the price alone; their gains are already in each_award.
    const Award cost(player);
    player.spend(Balance::Stamina, stamina);
    if (tickets > 0) player.bag.takeById(sweepTicket, tickets);
    if (diamonds > 0) player.spend(Balance::Diamond, diamonds);
    request.reply({{"award", cost.jsonWithSpentItems()}});
}

const Registration registration("campaignBattles", [](Rules& rules) {
    rules.on(Command::StageBattle, challenge);
    rules.on(Command::StageBattleResult, result);
    rules.on(Command::Sweep, sweep);
});

}  // namespace
}  // namespace sandbox
