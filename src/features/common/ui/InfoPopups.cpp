/*
 * Looks up an id in the config tables and builds a temporary model object from what it finds, so
 * that the pop-ups have something to show without any record of the player's. An item id is first
 * sorted by its ability type. A fragment is traded for the thing named in its gainID, which then
 * takes the hero's path or the item's. Each lookup that fails ends the call before a pop-up is
 * opened.
 */
#include "features/common/ui/InfoPopups.h"

#include "base/Json.h"
#include "data/items/PropMes.h"
#include "data/player/Hero.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/PieceCollectionConfigManager.h"
#include "data/tables/SkillConfigManager.h"
#include "features/equipment/ui/EquipDetailPopUpUI.h"
#include "features/heroes/ui/AwardNewHeroUI.h"
#include "toolkit/Popups.h"

namespace {

constexpr int kProfessionSkillType = 2;
constexpr int kOwnSkillType = 3;

// The two slot markers are tested first, so they do not reach the type lookup. A skill whose type
// is neither 2 nor 3 counts as open.
SkillStatus statusOfDefaultSkill(int skillId) {
    if (skillId == HeroConfig::kOpenSkillSlot) return SkillStatus::Open;
    if (skillId == HeroConfig::kLockedSkillSlot) return SkillStatus::Locked;
    switch (SkillConfigManager::getInstance()->getSkillType(skillId)) {
        case kProfessionSkillType: return SkillStatus::OwnProfession;
        case kOwnSkillType: return SkillStatus::Own;
        default: return SkillStatus::Open;
    }
}

Hero* freshHero(const HeroConfig& config) {
    auto* hero = Hero::create();
    hero->m_id = config.id;
    hero->m_level = 1;
    for (const int skillId : config.defaultSkillsId) {
        auto* skill = SkillMes::create();
        skill->m_skillId = skillId;
        // The size is read before the append, so positions run from 0 in the order of the config's
        // list.
        skill->m_pos = static_cast<int>(hero->m_skills.size());
        skill->m_status = statusOfDefaultSkill(skillId);
        skill->m_level = SkillConfigManager::getInstance()->getLevel(skillId);
        hero->m_skills.emplace_back(skill);
    }
    return hero;
}

void showItem(int itemId) {
    const EquipmentsConfig* config = EquipmentsConfigManager::getInstance()->getConfigByID(itemId);
    if (!config) return;
    PropMes* item =
        PropMes::create(json::object({{"id", itemId}, {"overlap_count", 1}, {"duration", config->timeDuration}}));
    openPopup(EquipDetailPopUpUI::create(item, false));
}

}  // namespace

void showHeroInfoPopView(int heroId) {
    const HeroConfig* config = HeroConfigManager::getInstance()->getConfigByHeroID(heroId);
    if (!config) return;
    openPopup(AwardNewHeroUI::createWithHeroes({freshHero(*config)}, true));
}

void showItemInfoPopView(int itemId) {
    const AbilityType ability = EquipmentsConfigManager::getInstance()->getAbilityType(itemId);
    if (ability != AbilityType::HeroFragment && ability != AbilityType::ItemFragment) return showItem(itemId);

    const PieceCollectionConfig* fragment = PieceCollectionConfigManager::getInstance()->getPieceConfig(itemId);
    if (!fragment) return;
    // gainID is a hero id or an item id depending on the ability, so the ability must pick the
    // table. The item branch goes straight to showItem(), so the lookup is not repeated for what
    // the fragment yields.
    if (ability == AbilityType::HeroFragment) return showHeroInfoPopView(fragment->gainID);
    showItem(fragment->gainID);
}
