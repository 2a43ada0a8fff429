#pragma once

#include <array>
#include <optional>

#include "data/items/PropPlace.h"
#include "features/common/ui/Prop.h"
#include "features/common/ui/PropDrag.h"
#include "features/equipment/ui/HeldSounds.h"

/// The equipment workshop: a pane of items, and three benches to drag them to. No button leads here; scripts can open
/// it as ModuleName::MODULE_STRENGTH.
class StrengthUI : public PropDrag {
public:
    enum TAB_NAME { TAB_PACKAGE, TAB_EQUIPMENT, TAB_COMBINE, TAB_SET, TAB_POWERUP };

    static StrengthUI* create() { return engine::make<StrengthUI>(); }
    StrengthUI();
    ~StrengthUI() override;

private:
    /// A place on a bench, and the place in the bag of the item that lies on it.
    struct Hold {
        Prop* box = nullptr;
        std::optional<PropPlace> place;

        PropMes* item() const;
    };

    void observeEvents();
    void bindButtons();
    void sceneInit(TAB_NAME pane, TAB_NAME bench);
    void updateUI() { sceneInit(m_pane, m_bench); }
    void turnPage(int step);
    void chooseHero(int stagePos);
    void requestHeroAttributes() const;

    // The pane
    void initprop();
    void showPackagePane(bool shown);
    void showEquipmentPane(bool shown);
    PropPlace firstPlaceOfPane() const;
    int cellCountOfPane() const;
    /// Null when the pane does not show that place.
    Widget* cellOf(PropPlace place) const;

    // The benches (StrengthUIBenches.cpp)
    void initpropbox();
    void showHold(Hold& hold);
    void showCombineBench(bool shown);
    void showCombineCost();
    void showSetBench(bool shown);
    void showHoles(const PropMes* equipment);
    void showPowerUpBench(bool shown);
    void showPowerUpCost();
    void combine();
    void addHole();
    void askToRemoveGem(int hole);

    // Drops and answers (StrengthUIDrops.cpp)
    void touchRelease(PropBox* icon) override;
    bool dropIntoHole(PropBox* icon, PropBox* target);
    void dropOnBench(const PropMes& item, const PropBox* target);
    void replaceHold(Hold& hold, PropPlace place);
    bool beInCombineSlot(PropPlace place) const;
    void CallbackRemoveDown(Hold& hold);
    void combineCallBack(const PropMes* newGem);
    void powerUpCallBack();
    void AddHoleCallBack();

    HeldSounds m_sounds{"sound_combineContinue", "sound_combineSuccess", "sound_powerupFail", "sound_powerupSuccess"};
    TAB_NAME m_pane = TAB_PACKAGE;
    TAB_NAME m_bench = TAB_POWERUP;
    int m_nowPage = 0;
    int m_nowEquipPage = 0;

    Hold m_powerUpHold;
    Hold m_setHold;
    std::array<Hold, 3> m_combineHolds;
    std::array<Prop*, PropMes::kGemHoles> m_holeBoxes{};
    std::array<int, PropMes::kGemHoles> m_setHoles{};  // the id of the gem in each, or 0
};
