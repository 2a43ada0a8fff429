#pragma once

#include <json/value.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"
#include "data/tables/ItemKinds.h"

struct SkillDescribe {
    int skillID = 0;
    std::string description;
};

/// What an item id stands for: a piece of equipment, a gem or a prop.
struct EquipmentsConfig {
    int ID = 0;
    std::string name;
    std::string icon;
    ItemType type = ITEN_UNDEFINED;
    int quality = 0;
    int maxSlot = 0;
    int maxLevel = 0;
    int sellPrice = 0;
    int propertyId = 0;     ///< attribute set that grows with upgrades
    int extraproperty = 0;  ///< attribute set that grows with power-ups
    std::vector<SkillDescribe> skills;
    bool overlap = false;  ///< stacks in the bag
    int timeDuration = 0;
    int useType = 0;
    std::string description;
    Json::Value colorJson;
    int diamond_upquality = 0;
    AbilityType abylityType = AbilityType::None;
    int abylityArgs = 0;
    int abylityArgs2 = 0;
    int quenchingStoneNum = 0;
    int diamondtype = 0;                   ///< the kind of a gem
    std::array<int, 3> diamondTypeList{};  ///< the kind of gem that each hole takes; 0 takes any
    GradeType grade = GRADE_NONE;

    const std::array<int, 3>& getDiamondTypeList() const { return diamondTypeList; }
    bool isEquipment() const { return type == ITEM_EQUIP; }
    bool isDiamond() const { return type == ITEM_DIAMOND; }
    bool isCombineAble() const;

    static std::string getGradeIconName(GradeType grade);
    static GradeType convertFromString(std::string_view text);
};

/// Every item of the game, by id.
class EquipmentsConfigManager : public ConfigManager<EquipmentsConfigManager> {
public:
    void loadingConfig() override;

    const IdTable<EquipmentsConfig>& all() const { return m_items; }
    const EquipmentsConfig* getConfigByID(int id) const { return m_items.find(id); }

    /// An ItemType, or -1 for an absent id.
    int getEquipTypeByID(int id) const;
    /// 1 for an absent id.
    int getQualityByID(int id) const;
    const std::string& getNameByID(int id) const { return m_items.orBlank(id).name; }
    const std::string& getIconNameByID(int id) const { return m_items.orBlank(id).icon; }
    int getMaxSlotByID(int id) const { return m_items.orBlank(id).maxSlot; }
    int getMaxLevelByID(int id) const { return m_items.orBlank(id).maxLevel; }
    int getSellPriceByID(int id) const { return m_items.orBlank(id).sellPrice; }
    int getPropertyIdByID(int id) const { return m_items.orBlank(id).propertyId; }
    const std::vector<SkillDescribe>& getEquipSkillsByID(int id) const { return m_items.orBlank(id).skills; }
    bool getCanOverlapByID(int id) const { return m_items.orBlank(id).overlap; }
    int getTimeDurationByID(int id) const { return m_items.orBlank(id).timeDuration; }
    int getUseTypeByID(int id) const { return m_items.orBlank(id).useType; }
    const std::string& getDescriptionByID(int id) const { return m_items.orBlank(id).description; }
    const Json::Value& getColorJsonByID(int id) const { return m_items.orBlank(id).colorJson; }
    AbilityType getAbilityType(int id) const { return m_items.orBlank(id).abylityType; }
    int getQuenchingStoneNum(int id) const { return m_items.orBlank(id).quenchingStoneNum; }

    std::vector<const EquipmentsConfig*> getSuitBySuitID(int suitId) const;
    std::vector<const EquipmentsConfig*> getEquipByDiamondType(int gemKind) const;

private:
    IdTable<EquipmentsConfig> m_items;
};
