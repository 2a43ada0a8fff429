#pragma once

#include <map>
#include <vector>

#include "base/Notifications.h"
#include "data/items/PropMes.h"
#include "data/items/PropPlace.h"
#include "data/player/NewMarks.h"
#include "features/equipment/model/EquipmentBagHero.h"

namespace engine::ui {
class Button;
}

using PropsByPlace = std::map<PropPlace, engine::RefPtr<PropMes>>;

// Everything that the player carries, worn or in the backpack, and the attributes that it gives the line-up.
class EquipmentsBagModule : public Model<EquipmentsBagModule> {
public:
    // Null for an empty place.
    PropMes* getPropByPos(PropPlace place) const;
    const PropsByPlace& getAllProps() const { return m_bag; }
    // Worn or not, by ascending place.
    Props getEquipListByFuncID(AbilityType ability) const;
    int countByFuncID(AbilityType ability) const;
    Props getFishingRod() const { return getEquipListByFuncID(AbilityType::FishingRod); }
    int getTotalPage() const { return m_totalPage; }
    // Null until the server has sent that place's attributes.
    EquipmentBagHero* getHeroByPos(int stagePos) const;
    /// For another role: the attributes of its line-up come with its own answer, which names only its own places.
    void forgetHeroAttributes() { m_heroAttributes.clear(); }
    const NewMarks& getNewItem() const { return m_newItem; }

    // Puts the item at its place and marks the place new. An item with id 0 empties its place.
    void addNewEquip(PropMes* item);
    void addNewEquip(const Json::Value& item) { addNewEquip(PropMes::create(item)); }

    // The tiers that a hero's five pieces reach together (EquipmentsBagModuleTiers.cpp)
    static constexpr int kFirstPowerUpTier = 5;
    static constexpr int kLastPowerUpTier = 10;
    static constexpr int kHolesPerHero = places::kWornPerHero * PropMes::kGemHoles;
    // The lowest power-up level; 0 when a piece is missing.
    int getStrengthenLevel(int stagePos) const { return getStrengthenLevel(m_bag, stagePos); }
    static int getStrengthenLevel(const PropsByPlace& equipment, int stagePos);
    // The movement of the aura that a lowest power-up level earns, from 0 at the first tier; negative for none.
    static int auraTier(int strengthenLevel);
    // The lowest quality of any gem, where an empty hole counts as 1; 100 when there are no holes.
    int getEquipGemLevel(int stagePos) const;
    // How many gems have at least this quality.
    int getEquipGemLevelNum(int quality, int stagePos) const;
    // `equipment` is another player's, or null for the player's own.
    void changeEquipLightenBtnIcon(engine::ui::Button* button, const PropsByPlace* equipment, int stagePos) const;
    void changeEquipGemLightenBtnIcon(engine::ui::Button* button, int stagePos) const;
    // Both are about the first hero of the line-up.
    bool isSuit() const;
    int getSuitQuality() const;

    // Requests (EquipmentsBagModuleRequests.cpp)
    void sendMesGetAllProp();
    // Another role signed in: no item is marked new, and no place has attributes until its own answer names them. The
    // bag itself comes with the login.
    void forgetRole() {
        m_newItem.clear();
        forgetHeroAttributes();
    }
    // `target` is what lies where the item is to go; for an empty place, emptyItemAt() that place.
    void sendChangePropPlace(const PropMes* moved, const PropMes* target);
    static PropMes* emptyItemAt(PropPlace place);
    void sendMesTrimBag();
    void sendMesSellProp(const std::vector<PropPlace>& places);
    void sendMesGetHeroMes(int stagePos);
    void sendMesGetAllHeroMes() { sendMesGetHeroMes(kWholeLineUp); }
    void openGift(const PropMes* item);
    void useGift(const PropMes* item);
    void sendMesUnLock();

    // In place of a position, in sendMesGetHeroMes() and in Event::HeroAttributesChanged.
    static constexpr int kWholeLineUp = -1;

private:
    friend Singleton;
    EquipmentsBagModule();

    void observeAnswers();
    void updateAllProp(engine::Object* payload);
    void sendMesMovePropCall(engine::Object* payload);
    void reorganizeBag(engine::Object* payload);
    void propSaleCall(engine::Object* payload);
    void heroMesCall(engine::Object* payload);
    void openGiftCallBack(engine::Object* payload);
    void useGiftCallBack(engine::Object* payload);
    void unLockMesCallBack(engine::Object* payload);

    // These three set no marks.
    void store(PropMes* item);
    void analysisOneProp(const Json::Value& record) { store(PropMes::create(record)); }
    void analysisBagMes(const Json::Value& records);

    void unlockFeaturesFor(const PropMes& item);
    std::vector<int> gemQualities(int stagePos) const;

    void markNewItem(engine::Object* payload);
    void clearNewItemMark(PropPlace place);
    void clearNewItemMarks();

    PropsByPlace m_bag;
    std::map<int, engine::RefPtr<EquipmentBagHero>> m_heroAttributes;
    NewMarks m_newItem;
    int m_totalPage = 4;
};

inline EquipmentsBagModule& playerBag() {
    return *EquipmentsBagModule::getInstance();
}
