/*
 * Holds the player's heroes, the line-up and the link slots, and keeps bag positions dense as
 * heroes come and go. A hero's place in the line-up is a field of the hero, so the line-up is
 * worked out from m_heroList when asked for. Link slots point at the same Hero objects, which is
 * why changes are written into held objects, or the slots are moved along when an object is
 * swapped. New heroes are marked by event, and this module observes that event itself.
 */
#include "features/heroes/model/HeroesModule.h"

#include <algorithm>
#include <set>

#include "base/Json.h"
#include "base/VNAnalyze.h"
#include "data/tables/HeroConfigManager.h"
#include "features/heroes/model/HeroHooks.h"

namespace {

// The pointer is borrowed from the list; it is null when nothing matches.
Hero* firstWith(const Heroes& heroes, int Hero::*field, int value) {
    const auto found = std::ranges::find(heroes, value, field);
    return found != heroes.end() ? found->get() : nullptr;
}

template <class Test>
Heroes allThat(const Heroes& heroes, Test test) {
    Heroes chosen;
    std::ranges::copy_if(heroes, std::back_inserter(chosen), test);
    return chosen;
}

}  // namespace

HeroesModule::HeroesModule() {
    // Fills every slot at once, because the loops over m_linkHeroList read slot->m_hero without a
    // null check.
    resetLinks();
    observeAnswers();
    observe(Event::MarkNewHero, [this](auto* bagPos) { markNewHero(payloadInt(bagPos)); });
    observe(Event::ClearNewHeroMark, [this](auto* bagPos) { clearNewHeroMark(payloadInt(bagPos)); });
    observe(Event::ClearNewHeroMarks, [this] { clearNewHeroMarks(); });
}

Hero* HeroesModule::getHeroByIndexPos(int bagPos) const {
    return firstWith(m_heroList, &Hero::bp_pos, bagPos);
}

Hero* HeroesModule::getHeroByOnStagePos(int stagePos) const {
    // A negative place is turned away here, so it can't match a hero who stands nowhere.
    return stagePos >= 0 ? firstWith(m_heroList, &Hero::m_posOnStage, stagePos) : nullptr;
}

Heroes HeroesModule::getHeroesOnStage() const {
    Heroes lineUp = allThat(m_heroList, &Hero::isOnStage);
    // The list is in bag order, so the heroes found have to be sorted by place.
    std::ranges::stable_sort(lineUp, {}, &Hero::m_posOnStage);
    return lineUp;
}

Heroes HeroesModule::getAllHeroesByID(int id) const {
    return allThat(m_heroList, [id](const Hero* hero) { return hero->m_id == id; });
}

Heroes HeroesModule::getAllHeroCanBreak() const {
    return allThat(m_heroList, &Hero::canBreak);
}

bool HeroesModule::isLinked(const Hero* hero) const {
    return hero && std::ranges::any_of(m_linkHeroList, [hero](const LinkHero* slot) { return slot->m_hero == hero; });
}

// Null only for a position out of range; an empty slot is returned as an object without a hero.
LinkHero* HeroesModule::getLinkedHeroByPos(int linkPos) const {
    return linkPos >= 0 && linkPos < LinkHero::kSlots ? m_linkHeroList[linkPos].get() : nullptr;
}

Heroes HeroesModule::getAllLinkedHeroes() const {
    Heroes linked;
    for (const auto& slot : m_linkHeroList) {
        if (slot->m_hero) linked.push_back(slot->m_hero);
    }
    return linked;
}

void HeroesModule::resetLinks() {
    for (int pos = 0; pos < LinkHero::kSlots; ++pos) m_linkHeroList[pos] = LinkHero::create(pos);
}

void HeroesModule::clearLinks(int stagePos) {
    for (const auto& slot : m_linkHeroList) {
        // With two slots to a hero, slots 4 and 5 belong to place 2.
        if (slot->m_pos / LinkHero::kSlotsPerHero == stagePos) slot->m_hero = nullptr;
    }
}

void HeroesModule::addNewHeroes(const Json::Value& heroes, bool showPopup) {
    if (!heroes.isArray()) return;

    Heroes arrived;
    for (const auto& record : heroes) {
        arrived.push_back(Hero::create(record));
        // The pop-up gets the freshly made objects, which are not the held ones where a position
        // was already taken.
        addNewHeroesByHero(arrived.back());
    }
    if (showPopup) heroHooks().showNewHeroes(arrived);
}

void HeroesModule::addNewHeroesByHero(Hero* hero) {
    // The hero in the church is neither added nor updated by this route.
    if (hero->bp_pos == kChurchPos) return;

    if (Hero* held = getHeroByIndexPos(hero->bp_pos)) {
        held->copyAllDataFromHero(hero);
    } else {
        // The new hero's bp_pos has to be the next free position, or index and position drift
        // apart.
        m_heroList.push_back(hero);
    }
    post(Event::MarkNewHero, hero->bp_pos);
}

void HeroesModule::removeHeroes(const Json::Value& heroes) {
    // Highest first, so that closing one gap leaves the positions still to be removed as they were.
    std::set<int, std::greater<>> positions;
    // The set also drops duplicates; a repeated position would otherwise remove the hero that has
    // just moved into the gap.
    for (const auto& record : json::elements(heroes)) positions.insert(json::getInt(record, "bp_pos"));

    for (const int position : positions) {
        const auto removed = std::ranges::find(m_heroList, position, &Hero::bp_pos);
        if (removed == m_heroList.end()) continue;

        VNAnalyze::use(std::to_string((*removed)->m_id), 1, 0);
        m_heroList.erase(removed);
        // Removing 2 and 4 from 0 to 5 first turns 5 into 4, then 3 and 4 into 2 and 3. Starting
        // with 2 would make position 4 name the wrong hero.
        for (const auto& hero : m_heroList) {
            if (hero->bp_pos > position) --hero->bp_pos;
        }
    }
}

void HeroesModule::changeHeroLove(const Hero* hero, int loveLevel, std::int64_t loveExp) {
    const auto* table = HeroConfigManager::getInstance();
    const int feedId = table->getFeedIDByHeroID(hero->m_id);
    // Without a feed id there are no kin to share with, and heroes with id 0 must not be treated
    // as one group.
    if (feedId == 0) return;

    for (const auto& kin : m_heroList) {
        if (table->getFeedIDByHeroID(kin->m_id) != feedId) continue;
        kin->m_loveLevel = loveLevel;
        kin->m_loveTotalExp = loveExp;
    }
}

void HeroesModule::changeHeroOnChurch(Hero* newChurchHero, Hero* oldChurchHero) {
    // Each hero goes in at the bp_pos it carries, so both must already have their new positions.
    if (oldChurchHero) replaceHero(oldChurchHero);
    replaceHero(newChurchHero);
}

void HeroesModule::replaceHero(Hero* hero) {
    const auto held = std::ranges::find(m_heroList, hero->bp_pos, &Hero::bp_pos);
    if (held == m_heroList.end()) return;

    // Done before the list entry is overwritten, since the old object is what the slots are
    // compared with.
    for (const auto& slot : m_linkHeroList) {
        if (slot->m_hero == *held) slot->m_hero = hero;
    }
    *held = hero;
}

void HeroesModule::breakAndInverseBreakHero(const Hero* hero) {
    // Only the id changes; level, love and links stay with the held object.
    if (Hero* held = getHeroByIndexPos(hero->bp_pos)) held->m_id = hero->m_id;
}

void HeroesModule::cleanAllHeroSkills() {
    for (const auto& hero : m_heroList) {
        for (const auto& skill : hero->m_skills) {
            // The slot stays open, and slots in any other state keep their skill.
            if (skill->m_status == SkillStatus::Open) skill->m_skillId = 0;
        }
    }
}

void HeroesModule::markNewHero(int bagPos) {
    m_newHero.add(bagPos);
    post(Event::NewHeroCount, m_newHero.count());
}

void HeroesModule::clearNewHeroMark(int bagPos) {
    // Until the marks are in use nothing is removed and no count is posted.
    if (!m_newHero.isInUse()) return;
    m_newHero.remove(bagPos);
    post(Event::NewHeroCount, m_newHero.count());
}

void HeroesModule::clearNewHeroMarks() {
    if (!m_newHero.isInUse()) return;
    m_newHero.clear();
    post(Event::NewHeroCount, 0);
}
