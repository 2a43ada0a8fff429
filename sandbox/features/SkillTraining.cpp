// Placing skills on heroes, pouring potions into them, and drawing anew which backpack skills are open.

#include <algorithm>

#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/SkillConfigManager.h"
#include "features/heroes/model/SkillGrowth.h"
#include "sandbox/Handlers.h"
#include "sandbox/rules/SkillBackpack.h"

namespace sandbox {
namespace {

// Changes skills in two places that must agree: the backpack, and the copies of its skills in the
// heroes' open slots, linked by bagPos. Moving a skill copies it into a slot, upgrading it
// rewrites the copies, and a refresh empties the open slots because their skills may no longer be
// open. A slot with status Own stands apart: its skill is raised directly on the hero.
constexpr int refreshPrice = 20;  // diamonds, without a stone
constexpr int specialSlot = 0;

// Returns a reference into the player's state, so what pour changes through it is kept. The range
// is checked before the cast, since a negative position would become a huge index.
Skill& backpackSkill(Player& player, int bagPos) {
    auto& skills = skillBackpack(player).skills;
    require(bagPos >= 0 && bagPos < static_cast<int>(skills.size()), RetCode::E_INVALID_OP);
    return skills[static_cast<std::size_t>(bagPos)];
}

Skill& heroSlot(OwnedHero& hero, int slot) {
    require(slot >= 0 && slot < static_cast<int>(hero.skills.size()), RetCode::E_INVALID_OP);
    return hero.skills[static_cast<std::size_t>(slot)];
}

json::Value slotsJson(const OwnedHero& hero) {
    int slot = 0;
    // The counter gives each skill its slot number, in the order of hero.skills.
    return arrayOf(hero.skills, [&](const Skill& skill) { return skillJson(skill, slot++); });
}

void moveSkill(Request& request) {
    auto& player = request.player();
    auto& hero = player.roster.named(request["target_hero"]);
    require(hero.stagePos != OwnedHero::nowhere, RetCode::E_INVALID_OP);
    Skill& slot = heroSlot(hero, request.number("dest_pos"));
    // Own and Locked slots are refused here, so a move can neither overwrite nor take off a hero's
    // own skill.
    require(slot.status == Skill::Status::Open, RetCode::E_INVALID_OP);

    if (request.flag("take_off")) {
        // The slot goes back to its defaults but stays Open, so that it can take another skill.
        slot = {.status = Skill::Status::Open};
    } else {
        const Skill& skill = backpackSkill(player, json::getInt(request["src_skill"], "bp_pos"));
        require(skill.status == Skill::Status::Open, RetCode::E_INVALID_OP);
        // The client names both place and id; a mismatch means that its view of the backpack is
        // not the current one.
        require(skill.id == json::getInt(request["src_skill"], "skill_id"), RetCode::E_INVALID_OP);
        // One skill serves a hero in one slot only.
        const bool elsewhere = std::ranges::any_of(hero.skills, [&](const Skill& other) {
            // Leaving out the target slot allows the same skill to be placed there again. The test
            // for id 0 skips empty open slots, whose bagPos refers to no skill.
            return &other != &slot && other.status == Skill::Status::Open && other.id != 0 &&
                   other.bagPos == skill.bagPos;
        });
        require(!elsewhere, RetCode::E_SKILL_MUTEX);
        slot = skill;
    }
    request.reply({{"play_skill", slotsJson(hero)}});
}

// Pours the potions into the skill, as far as the table lets it rise. Returns the potions used.
int pour(Player& player, Skill& skill, int offered) {
    require(offered > 0, RetCode::E_INVALID_OP);
    const SkillConfig* row = skill_growth::rowOf(skill.id);
    require(!skill_growth::isAtCap(row), RetCode::E_TOP_LEVEL);

    // A pour fills the present level at most, as the client shows it.
    const int inRow = static_cast<int>(std::max<std::int64_t>(0, skill.exp - row->totalCostExp));
    // The plan may use fewer potions than were offered, and just the used ones are paid for and
    // added.
    const int used = skill_growth::planPour(skill.id, inRow, offered).poured;
    player.spend(Balance::SkillPotion, used);
    skill.exp += used;
    // The id follows from the new total and the level from the new id, so these steps must stay in
    // this order.
    skill.id = skill_growth::skillIdForExp(skill.id, static_cast<int>(skill.exp));
    skill.level = SkillConfigManager::getInstance()->getLevel(skill.id);
    return used;
}

void upgradeSkill(Request& request) {
    auto& player = request.player();
    const json::Value& target = request["target_skill"];
    Skill& skill = backpackSkill(player, json::getInt(target, "bp_pos"));
    require(skill.id == json::getInt(target, "skill_id"), RetCode::E_INVALID_OP);
    pour(player, skill, request.number("consumed_exp"));

    // The heroes that hold it keep a copy.
    for (auto& hero : player.roster.heroes) {
        for (Skill& slot : hero.skills) {
            // Copies are matched by bagPos, not by id, because pour may just have changed the id
            // in the backpack.
            if (slot.status == Skill::Status::Open && slot.id != 0 && slot.bagPos == skill.bagPos) slot = skill;
        }
    }
    request.reply(
        {{"upgraded_skill", skillJson(skill, 0)}, {"remain_exp", json::decimal(player.balance(Balance::SkillPotion))}});
}

void upgradeSpecialSkill(Request& request) {
    auto& player = request.player();
    const int position = request.number("hero_pos");
    auto& heroes = player.roster.heroes;
    // This position is an index into the roster's list of heroes, not a stage position.
    require(position >= 0 && position < static_cast<int>(heroes.size()), RetCode::E_INVALID_OP);
    Skill& skill = heroSlot(heroes[static_cast<std::size_t>(position)], specialSlot);
    // An Own skill has its home in this slot, so no backpack entry or other copy has to be updated
    // after the pour.
    require(skill.status == Skill::Status::Own, RetCode::E_INVALID_OP);
    pour(player, skill, request.number("consumed_exp"));
    request.reply({{"hero_pos", position},
                   {"upgraded_skill", skillJson(skill, specialSlot)},
                   {"remain_exp", json::decimal(player.balance(Balance::SkillPotion))}});
}

// Returns the first bag cell that holds a refresh stone, or 0 for none, which refreshSkills turns
// into a refusal.
int refreshStonePlace(const Player& player) {
    const auto* items = EquipmentsConfigManager::getInstance();
    for (const auto& [place, item] : player.bag.items) {
        if (player.bag.isCell(place) && items->getAbilityType(item.id) == AbilityType::RefreshStone) return place;
    }
    return 0;
}

void refreshSkills(Request& request) {
    auto& player = request.player();
    if (request.flag("use_refresh_stone")) {
        const int place = refreshStonePlace(player);
        require(place != 0, RetCode::E_INVALID_ITEM);
        player.bag.take(place);
        // Written after the take, so the answer shows what is left at that place.
        request.answer["del_item"] = itemJson(player, place);
    } else {
        player.spend(Balance::Diamond, refreshPrice);
    }

    // As many stay open as before, drawn afresh from the whole backpack.
    auto& skills = skillBackpack(player).skills;
    // The count must be taken before the loop below overwrites the statuses.
    const auto open = std::ranges::count(skills, Skill::Status::Open, &Skill::status);
    std::vector<Skill*> order;
    // Shuffling pointers keeps each skill at its place in the backpack; just the statuses are
    // dealt out anew. With 8 skills and 3 open, the first 3 pointers after the shuffle become Open
    // and the other 5 Locked.
    for (Skill& skill : skills) order.push_back(&skill);
    request.random().shuffle(order);
    for (std::size_t index = 0; index < order.size(); ++index) {
        order[index]->status = std::cmp_less(index, open) ? Skill::Status::Open : Skill::Status::Locked;
    }
    for (auto& hero : player.roster.heroes) {
        for (Skill& slot : hero.skills) {
            // Each open slot is emptied, even if its skill was drawn again. Own slots keep their
            // skill.
            if (slot.status == Skill::Status::Open) slot = {.status = Skill::Status::Open};
        }
    }
    request.reply({{"skill", skillsJson(skillBackpack(player))},
                   {"cur_diamond", static_cast<int>(player.balance(Balance::Diamond))}});
}

const Registration skillTraining("skillTraining", [](Rules& rules) {
    rules.on(Command::MoveSkill, moveSkill);
    rules.on(Command::UpgradeSkill, upgradeSkill);
    rules.on(Command::UpgradeSpecialSkill, upgradeSpecialSkill);
    rules.on(Command::RefreshSkills, refreshSkills);
});

}  // namespace
}  // namespace sandbox
