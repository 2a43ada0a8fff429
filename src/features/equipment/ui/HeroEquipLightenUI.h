#pragma once

#include "data/tables/SuitTables.h"
#include "toolkit/Screen.h"

/// The pop-up that shows the tier which a hero's five pieces reach together, and the next one.
class HeroEquipLightenUI : public Screen {
public:
    using LightenType = ::LightenType;

    /// What a tier button does: the button sound, and the pop-up for that hero.
    static void open(LightenType type, int stagePos);

    static HeroEquipLightenUI* create() { return engine::make<HeroEquipLightenUI>(); }
    HeroEquipLightenUI();
    ~HeroEquipLightenUI() override;

    /// The suit view is always about the first hero.
    void updateUI(LightenType type, int stagePos);
    void updateAllUI() {}

private:
    struct Block;

    void updateStrengthen(int stagePos);
    void updateGem(int stagePos);
    void updateEquip();
    void closeBtn() { closePopup(this); }

    void showBonus(const Block& block, const EquipLightenConfig* tier);
    void showTier(const Block& block, const EquipLightenConfig* tier);
    void showLevel(const Block& block, const EquipLightenConfig* tier);
    void showNextTier(const EquipLightenConfig* tier, const char* heading, const char* picture);
    void greyOut(std::initializer_list<const char*> labels);

    static const Block kNow;
    static const Block kNext;

    LightenType m_type = LightenType::Quenching;
};
