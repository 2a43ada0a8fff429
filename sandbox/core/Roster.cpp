/*
 * Keeps a player's heroes and the places that they hold. OwnedHero::make() builds a hero from the
 * tables, and setLevel() and setEvolution() also update the experience and skill slots that follow
 * from those numbers. A place on stage or in a link slot is stored in the hero itself, so the
 * roster answers questions about places by searching its heroes. Whatever does not fit is refused
 * by throwing.
 */
#include "sandbox/core/Roster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillConfigManager.h"
#include "sandbox/core/Refusal.h"

namespace sandbox {
namespace {

const HeroConfigManager& heroTable() {
    return *HeroConfigManager::GetInstance();
}

Skill defaultSkill(int id) {
    // The two marker ids must be tested before the id is looked up as a skill.
    if (id == HeroConfig::kLockedSkillSlot) return {.status = Skill::Status::Locked};
    if (id == HeroConfig::kOpenSkillSlot) return {};
    return {.id = id, .level = SkillConfigManager::GetInstance()->getLevel(id), .status = Skill::Status::Own};
}

const OwnedHero* findBy(const std::vector<OwnedHero>& heroes, int OwnedHero::*place, int wanted) {
    const auto hero = std::ranges::find(heroes, wanted, place);
    // Every idle hero holds nowhere, so a search for it would return the first of them; it finds
    // none instead.
    return wanted == OwnedHero::nowhere || hero == heroes.end() ? nullptr : &*hero;
}

}  // namespace

OwnedHero OwnedHero::make(int id) {
    OwnedHero hero{.id = id};
    for (const int skill : found(heroTable().getConfigByHeroID(id)).defaultSkillsId) {
        hero.skills.push_back(defaultSkill(skill));
    }
    // Brings the list to exactly six slots: missing ones become empty and open, surplus ones are
    // dropped.
    hero.skills.resize(skillSlots);
    // Must follow the skills, because setEvolution() skips positions beyond the list. At 0 it
    // locks the empty slots that a later evolution opens.
    hero.setEvolution(0);
    return hero;
}

void OwnedHero::setLevel(int newLevel) {
    const auto& levels = *HeroLevelConfigManager::GetInstance();
    // With a top level of 100, 120 becomes 100 and -3 becomes 1.
    level = std::max(1, std::min(newLevel, levels.getMaxLevel()));
    const auto start = found(levels.getHeroLevelConfigByLevel(level), RetCode::E_SYSERR).haveTotalExp;
    // In single precision, as the client works it out.
    exp = static_cast<std::int64_t>(std::ceil(heroTable().getLvUpNeedRatio(id) * static_cast<float>(start)));
}

void OwnedHero::setEvolution(int newEvolution) {
    evolution = newEvolution;
    const auto* path = HeroEvolutionConfigManager::GetInstance()->getHeroEvolutionConfigByHeroID(id);
    if (!path) return;
    for (const auto& step : path->evolutionLevels) {
        // unlockSkillPos counts from 1; a step whose position is outside the slots opens none.
        if (step.unlockSkillPos < 1 || step.unlockSkillPos > std::ssize(skills)) continue;
        auto& slot = skills[step.unlockSkillPos - 1];
        const auto status = step.level <= evolution ? Skill::Status::Open : Skill::Status::Locked;
        // A slot with a skill of its own is left alone. Another is replaced only when its status
        // changes: with a step at level 3, evolution 2 locks it and 3 opens it.
        if (slot.status != Skill::Status::Own && slot.status != status) slot = {.status = status};
    }
}

OwnedHero& Roster::named(const json::Value& record) {
    // The default of -1 makes a missing position a refusal; 0 would name the first hero.
    const int position = json::getInt(record, "bp_pos", -1);
    require(position >= 0 && position < std::ssize(heroes), RetCode::E_NOTFOUND);
    // A removal shifts positions, so an outdated one may point at another hero; the id has to
    // agree as well.
    require(heroes[position].id == json::getInt(record, "pro_id"), RetCode::E_NOTFOUND);
    return heroes[position];
}

int Roster::positionOf(const OwnedHero& hero) const {
    // Compares serials, not addresses, so that a copy of a hero finds its original.
    const auto position = std::ranges::find(heroes, hero.serial, &OwnedHero::serial);
    return position == heroes.end() ? OwnedHero::nowhere : static_cast<int>(position - heroes.begin());
}

OwnedHero* Roster::onStage(int stagePos) {
    // Casting const away is allowed because this overload runs on a roster that is not const.
    return const_cast<OwnedHero*>(std::as_const(*this).onStage(stagePos));
}

const OwnedHero* Roster::onStage(int stagePos) const {
    return findBy(heroes, &OwnedHero::stagePos, stagePos);
}

const OwnedHero* Roster::linkedIn(int linkSlot) const {
    return findBy(heroes, &OwnedHero::linkSlot, linkSlot);
}

std::vector<const OwnedHero*> Roster::lineUp() const {
    std::vector<const OwnedHero*> fighters;
    for (int stagePos = 0; stagePos < stageSlots; ++stagePos) {
        // Empty positions are skipped, so an index in the result need not be the stage position:
        // with 0 and 2 filled there are two entries.
        if (const auto* hero = onStage(stagePos)) fighters.push_back(hero);
    }
    return fighters;
}

OwnedHero& Roster::add(int id) {
    require(std::ssize(heroes) < capacity, RetCode::E_HERO_BP_FULL);
    auto hero = OwnedHero::make(id);
    // Serials start at 1 and only rise, so that of a removed hero is not given out again.
    hero.serial = ++lastSerial;
    const int feedId = heroTable().getFeedIDByHeroID(id);
    for (const auto& other : heroes) {
        // A feed id of 0 means no kin. Among several kin the last in the list decides.
        if (feedId == 0 || heroTable().getFeedIDByHeroID(other.id) != feedId) continue;
        hero.loveLevel = other.loveLevel;
        hero.loveExp = other.loveExp;
    }
    return heroes.emplace_back(std::move(hero));
}

void Roster::remove(std::vector<int> positions) {
    // Highest first, since erasing position 2 would turn the old 5 into 4. Sorting also puts
    // repeats side by side for the next check.
    std::ranges::sort(positions, std::greater());
    require(std::ranges::adjacent_find(positions) == positions.end(), RetCode::E_INVALID_OP);
    for (const int position : positions) {
        require(position >= 0 && position < std::ssize(heroes), RetCode::E_NOTFOUND);
        const auto& hero = heroes[position];
        // isRemovable() covers both places too; testing them first gives each its own code.
        require(hero.stagePos == OwnedHero::nowhere, RetCode::E_ON_PLAY);
        require(hero.linkSlot == OwnedHero::nowhere, RetCode::E_ON_LINK);
        require(hero.isRemovable(), RetCode::E_INVALID_OP);
        heroes.erase(heroes.begin() + position);
    }
}

void Roster::clearLinks(int stagePos) {
    for (auto& hero : heroes) {
        // Position 1 owns link slots 2 and 3, as both give 1 when halved.
        if (hero.linkSlot != OwnedHero::nowhere && hero.linkSlot / 2 == stagePos) hero.linkSlot = OwnedHero::nowhere;
    }
}

void Roster::clearLinksOf(OwnedHero& hero) {
    hero.linkSlot = OwnedHero::nowhere;
    if (hero.stagePos != OwnedHero::nowhere) clearLinks(hero.stagePos);
}

}  // namespace sandbox
