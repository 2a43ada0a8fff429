// What a hero's five pieces of equipment reach together: a power-up tier, a gem tier, a suit.

#include <algorithm>

#include "base/Format.h"
#include "base/Numbers.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "engine/ui/Button.h"
#include "features/equipment/model/EquipmentsBagModule.h"

namespace {

// Starting value for the minimum in getStrengthenLevel(); it has to lie above the real levels, or
// it would cap them. getEquipGemLevel() also returns it for a hero without gems, so there it means
// "no gem" and not a quality.
constexpr int kAboveEveryTier = 100;

// Qualities outside 2 to 5 share the default icon. changeEquipGemLightenBtnIcon() relies on this
// when it passes 0 for an incomplete set.
const char* gemTierIcon(int quality) {
    switch (quality) {
        case 2: return "HeroEquip_lvbaoshi.png";
        case 3: return "HeroEquip_lanbaoshi.png";
        case 4: return "HeroEquip_zibaoshi.png";
        case 5: return "HeroEquip_chengbaoshi.png";
        default: return "HeroEquip_huisebaoshi.png";
    }
}

// Null for an empty slot, which lets isSuit() treat a missing piece and a missing config alike.
const EquipmentsConfig* configOf(const PropMes* item) {
    return item ? EquipmentsConfigManager::getInstance()->getConfigByID(item->getId()) : nullptr;
}

}  // namespace

// The weakest piece decides: levels 9, 7, 12, 8 and 10 give 7. One empty slot gives 0, whatever
// the others have.
int EquipmentsBagModule::getStrengthenLevel(const PropsByPlace& equipment, int stagePos) {
    int lowest = kAboveEveryTier;
    for (int slot = 0; slot < places::kWornPerHero; ++slot) {
        const auto worn = equipment.find(places::worn(stagePos, slot));
        if (worn == equipment.end()) return 0;
        lowest = std::min(lowest, worn->second->level);
    }
    return lowest;
}

// The levels are the server's, and may lie below every tier.
int EquipmentsBagModule::auraTier(int strengthenLevel) {
    // The cap is applied first, so levels past kLastPowerUpTier give the same result as that tier.
    // Tiers are counted from zero: a level equal to kFirstPowerUpTier gives 0.
    return saturatingSub(std::min(strengthenLevel, kLastPowerUpTier), kFirstPowerUpTier);
}

void EquipmentsBagModule::changeEquipLightenBtnIcon(engine::ui::Button* button, const PropsByPlace* equipment,
                                                    int stagePos) const {
    // Null equipment stands for the player's own bag; a map passed in is judged in its place.
    const int level = getStrengthenLevel(equipment ? *equipment : m_bag, stagePos);
    // The number in the picture's name is kept between the first and the last tier, so a higher
    // level still shows the last tier's picture.
    const std::string icon = level < kFirstPowerUpTier
                                 ? "HeroEquip_huise.png"
                                 : formatText("HeroEquip_%d.png", std::min(level, kLastPowerUpTier));
    button->setPictures(icon, icon);
}

// One entry for each gem set, slot by slot. Empty slots add nothing, so the size is the number of
// gems and not of holes.
std::vector<int> EquipmentsBagModule::gemQualities(int stagePos) const {
    std::vector<int> qualities;
    for (int slot = 0; slot < places::kWornPerHero; ++slot) {
        const PropMes* item = getPropByPos(places::worn(stagePos, slot));
        if (!item) continue;
        for (const auto& gem : item->getGemArray()) qualities.push_back(gem->getColorType());
    }
    return qualities;
}

int EquipmentsBagModule::getEquipGemLevel(int stagePos) const {
    const auto qualities = gemQualities(stagePos);
    // The empty case is split off because std::ranges::min must not be given an empty range.
    return qualities.empty() ? kAboveEveryTier : std::ranges::min(qualities);
}

// Counts gems of at least this quality: 3, 5 and 4 asked for 4 give 2.
int EquipmentsBagModule::getEquipGemLevelNum(int quality, int stagePos) const {
    return static_cast<int>(
        std::ranges::count_if(gemQualities(stagePos), [quality](int gem) { return gem >= quality; }));
}

void EquipmentsBagModule::changeEquipGemLightenBtnIcon(engine::ui::Button* button, int stagePos) const {
    const int lowest = getEquipGemLevel(stagePos);
    // No gem lies below the lowest quality, so this count is the number of gems set. The tier
    // shows only when every hole is filled; with one hole empty, 0 selects the default icon.
    const char* icon = gemTierIcon(getEquipGemLevelNum(lowest, stagePos) == kHolesPerHero ? lowest : 0);
    button->setPictures(icon, icon);
}

bool EquipmentsBagModule::isSuit() const {
    const EquipmentsConfig* first = configOf(getPropByPos(places::worn(0, 0)));
    for (int slot = 0; slot < places::kWornPerHero; ++slot) {
        const EquipmentsConfig* piece = configOf(getPropByPos(places::worn(0, slot)));
        // The loop starts at slot 0, where piece and first are the same config. A missing first
        // piece therefore returns here before first is dereferenced.
        if (!piece || piece->abylityType != AbilityType::SuitPiece || piece->abylityArgs != first->abylityArgs) {
            return false;
        }
    }
    return true;
}

// The first piece has no say.
int EquipmentsBagModule::getSuitQuality() const {
    // Also guarantees that each config read below exists, since isSuit() fails on a missing one.
    if (!isSuit()) return 0;
    for (int slot = 1; slot < places::kWornPerHero; ++slot) {
        const int quality = configOf(getPropByPos(places::worn(0, slot)))->quality;
        // The first match in slot order wins: qualities 2, 4, 3, 3 in slots 1 to 4 give 4.
        if (quality == 3 || quality == 4) return quality;
    }
    return 0;
}
