#pragma once

#include "features/campaign/model/StageSlot.h"
#include "toolkit/Screen.h"

namespace vorn {
class VNPanelHex;
}

/// A hexagonal card that shows one slot of a stage. A tap turns it over and tells what it held.
class HexWidgetUI : public View<Widget> {
public:
    static HexWidgetUI* create() { return engine::make<HexWidgetUI>(); }
    HexWidgetUI();
    ~HexWidgetUI() override;

    void initWithSlot(int backKind, int, int, StageSlot* slot);
    bool isGray() const;

    static int getRealIndex(int backKind);
    static std::string getBackName(int backKind);
    static std::string getBackBackName() { return "worldmap_hexBackBack.png"; }

private:
    void showItemInHex();
    void showGoods();
    void showMonster();
    void showGray(bool gray);
    /// Replaces the effect by a hidden one; an empty name only removes it.
    void addArmature(const std::string& name);
    void playEffect();

    void CallbackClickGet();
    void CallbackgetItemSuccess();
    void CallbackshowTipsText();
    bool isNamedBy(const engine::Object* slotId) const;

    // On a stage that is played as a map of slots.
    void playDefeat();
    void playUnchaining();

    RefPtr<StageSlot> m_slot;
    ImageView* m_back;
    ImageView* m_level;
    vorn::VNPanelHex* m_hexPanel;
    ImageView* m_content;
    ImageView* m_chain = nullptr;
    Skeleton* m_effect = nullptr;
    int m_backKind = 0;
    std::string m_heroPicture;
};
