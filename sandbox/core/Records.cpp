/*
 * Builds the JSON records for items, skills, heroes, figures, badge counters and balances. Each is
 * a snapshot taken during the call, so it must be made after the changes that it should show.
 * Hooks in Rules add the features' own fields to figures and counters, which keeps this code free
 * of knowledge about them.
 */
#include "sandbox/core/Records.h"

#include <algorithm>

#include "sandbox/core/Rules.h"

namespace sandbox {

json::Value itemJson(const Item& item, int place) {
    const auto holeJson = [](const Item::Hole& hole) {
        return json::object({{"slot", hole.slot}, {"diamond", hole.gem}});
    };
    return json::object({
        {"pos", place},
        {"id", item.id},
        {"overlap_count", item.count},
        {"level", item.level},
        {"up_level", item.upLevel},
        {"random_factor", item.randomFactor},
        {"duration", item.duration},
        {"exp", json::decimal(item.exp)},
        {"embed_diamond", arrayOf(item.holes, holeJson)},
    });
}

json::Value itemJson(const Player& player, int place) {
    const Item* item = player.bag.find(place);
    // An empty place still gets a full record, made from a default Item but with its own "pos".
    return itemJson(item ? *item : Item{}, place);
}

json::Value itemsJson(const Player& player, const std::vector<int>& places) {
    // Gives one record per requested place, in the same order, emptied places included.
    return arrayOf(places, [&](int place) { return itemJson(player, place); });
}

json::Value skillJson(const Skill& skill, int slot) {
    return json::object({
        {"skill_id", skill.id},
        {"level", skill.level},
        {"exp", json::decimal(skill.exp)},
        {"status", static_cast<int>(skill.status)},
        {"pos", slot},
        {"bp_pos", skill.bagPos},
    });
}

json::Value heroJson(const OwnedHero& hero, int bagPos) {
    // Counts along as arrayOf visits the skills in order, so the first gets "pos" 0.
    int slot = 0;
    return json::object({
        {"pro_id", hero.id},
        {"bp_pos", bagPos},
        {"pos", hero.stagePos},
        {"level", hero.level},
        {"exp", json::decimal(hero.exp)},
        {"heart_level", hero.loveLevel},
        {"heart_exp", json::decimal(hero.loveExp)},
        {"evo_level", hero.evolution},
        {"learning", hero.learning},
        {"skill", arrayOf(hero.skills, [&](const Skill& skill) { return skillJson(skill, slot++); })},
    });
}

json::Value heroJson(const Player& player, const OwnedHero& hero) {
    // The position is looked up in the roster, so the hero should be one of this player's own.
    return heroJson(hero, player.roster.positionOf(hero));
}

json::Value figureJson(const Player& player) {
    auto figure = json::object({
        {"user_id", json::decimal(player.id)},
        {"nick_name", player.name},
        {"level", player.level()},
        {"vip_level", player.vipLevel()},
        {"pub_con_win", player.tavernWinStreak},
        {"sex", player.male ? 1 : 0},
        {"head_decoration", player.outfit.head},
        {"clothes", player.outfit.clothes},
        {"trousers", player.outfit.trousers},
        {"shoes", player.outfit.shoes},
    });
    // Hooks run after the basic fields are set, so one that writes an existing key replaces its
    // value.
    for (const auto& hook : Rules::all().figure) hook(player, figure);
    return figure;
}

json::Value todoJson(const Player& player) {
    // Starts as an empty object, which is also the result when there are no hooks.
    auto counters = json::object();
    for (const auto& hook : Rules::all().todo) hook(player, counters);
    return counters;
}

void pushTodo(const Player& player) {
    player.push(Command::TodoStatusPush, todoJson(player));
}

json::Value balanceJson(const Player& player, Balance which) {
    const auto total = player.balance(which);
    const bool asText = std::ranges::find(balanceFields, which, &BalanceField::balance)->asText;
    // The form follows the balance's row: 500 gold becomes the text "500", 500 diamonds the number
    // 500.
    return asText ? json::decimal(total) : json::Value(total);
}

void addFields(json::Value& object, const json::Value& fields) {
    // A key already in the object is overwritten; its other members stay.
    for (const auto& key : json::keys(fields)) object[key] = fields[key];
}

}  // namespace sandbox
