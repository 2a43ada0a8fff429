/*
 * Holds the carried items in a map by place, next to the marks of new items and the attributes of
 * the line-up. Items enter the map through store(). addNewEquip() also marks the place and may
 * unlock a feature, while analysisBagMes() only stores, which suits a reload of the whole bag.
 * Marks are set and cleared through events, and each change of them posts the new count.
 */
#include "features/equipment/model/EquipmentsBagModule.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"

EquipmentsBagModule::EquipmentsBagModule() {
    observeAnswers();
    observe(Event::ClearNewItemMark, [this](auto* place) { clearNewItemMark(payloadInt(place)); });
    observe(Event::ClearNewItemMarks, [this] { clearNewItemMarks(); });
    observe(Event::RequestHeroAttributes, [this] { sendMesGetAllHeroMes(); });
    observe(Event::MarkNewItem, [this](auto* place) { markNewItem(place); });
}

PropMes* EquipmentsBagModule::getPropByPos(PropPlace place) const {
    const auto found = m_bag.find(place);
    // Places from kFirstOutsideBag on give null, even if the map has an entry for them.
    return place < places::kFirstOutsideBag && found != m_bag.end() ? found->second.get() : nullptr;
}

Props EquipmentsBagModule::getEquipListByFuncID(AbilityType ability) const {
    Props items;
    for (const auto& [place, item] : m_bag) {
        if (item->getAbilityType() == ability) items.push_back(item);
    }
    return items;
}

int EquipmentsBagModule::countByFuncID(AbilityType ability) const {
    int count = 0;
    // Adds up stack sizes, not entries: stacks of 20 and 5 give 25. The sum saturates instead of
    // overflowing.
    for (const auto& item : getEquipListByFuncID(ability)) count = saturatingAdd(count, item->getNum());
    return count;
}

EquipmentBagHero* EquipmentsBagModule::getHeroByPos(int stagePos) const {
    const auto found = m_heroAttributes.find(stagePos);
    return found != m_heroAttributes.end() ? found->second.get() : nullptr;
}

void EquipmentsBagModule::store(PropMes* item) {
    // Id 0 stands for an empty place. Its entry is removed, so that getPropByPos() gives null
    // there instead of a blank item.
    if (item->getId() == 0) {
        m_bag.erase(item->place);
    } else {
        m_bag[item->place] = item;
    }
}

void EquipmentsBagModule::analysisBagMes(const Json::Value& records) {
    for (const auto& record : json::elements(records)) analysisOneProp(record);
}

void EquipmentsBagModule::addNewEquip(PropMes* item) {
    post(Event::MarkNewItem, item->place);
    store(item);
    unlockFeaturesFor(*item);
}

// The first gem opens the gem workshop, and the first bounty scroll the tavern.
void EquipmentsBagModule::unlockFeaturesFor(const PropMes& item) {
    // Once the feature is enabled this is skipped, so later gems do not finish the guide step
    // again.
    if (item.type == ITEM_DIAMOND && !unlocks().functionEnable(Feature::GemWorkshop)) {
        guides().setGuideOver(Guide::GemWorkshopUnlocked);
        unlocks().checkAllFunctionsHaveNewUnlock();
    }
    if (item.getAbilityType() == AbilityType::BountyScroll && !unlocks().functionEnable(Feature::Tavern)) {
        guides().setGuideOver(Guide::TavernUnlocked);
    }
}

void EquipmentsBagModule::markNewItem(engine::Object* payload) {
    // Runs before the place is checked, so an event without a usable place still puts the marks in
    // use.
    m_newItem.startUsing();
    const PropPlace place = payloadInt(payload, places::kFirstOutsideBag);
    if (place >= places::kFirstOutsideBag) return;
    m_newItem.add(place);
    post(Event::NewItemCount, m_newItem.count());
}

void EquipmentsBagModule::clearNewItemMark(PropPlace place) {
    // Until the marks are in use, clearing posts no count.
    if (!m_newItem.isInUse()) return;
    m_newItem.remove(place);
    post(Event::NewItemCount, m_newItem.count());
}

void EquipmentsBagModule::clearNewItemMarks() {
    if (!m_newItem.isInUse()) return;
    m_newItem.clear();
    post(Event::NewItemCount, 0);
}
