#pragma once

#include "features/equipment/ui/ForgeScreen.h"
#include "features/equipment/ui/HeldSounds.h"

/// The smithy. One tab upgrades a piece of equipment for gold, and the other powers it up with stones.
class EquipGrowupUI : public ForgeScreen {
public:
    static EquipGrowupUI* create() { return engine::make<EquipGrowupUI>(); }
    EquipGrowupUI();

private:
    enum class Tab { Upgrade, PowerUp };

    void observeEvents();
    void addSlots();
    void CallbackRefreshUI();
    void showItemsAndMarks();
    void checkUnlockState();

    void CallbackClose() override;
    void CallbackChangeFunc() override;
    void onHeroChanged() override { showItemsAndMarks(); }
    void touchMove(PropBox* icon) override { followFinger(icon); }
    void touchRelease(PropBox* box) override;
    void putIntoSlot(const PropMes& equipment);
    void CallbackRemoveUpgreadItem();
    void CallbackRemovePowerupingItem();

    void CallbackMix() { requestUpgrade(false); }
    void CallbackAutoMix() { requestUpgrade(true); }
    void requestUpgrade(bool automatic);
    void CallbackPowerupItem();
    void CallbackShowQuencingInfo();

    // What the two tabs say about their equipment (EquipGrowupUIPanels.cpp)
    void CallbackshowGrowup();
    void showUpgradeAttributes(const PropMes& equipment);
    void CallbackshowQuenching();
    void showSlot(PropIcon* slot, PropMes* equipment);

    // Results (EquipGrowupUIEffects.cpp)
    void CallbackMixSuccess(const engine::Array* levels);
    Node* makeDimmingCover() const;
    void CallbackPowerupSuccess();
    // The result layer belongs to the scene, so its steps do without this screen.
    static void CallbackPlayUpgradeSound();
    static void CallbackPushNewItem(PropMes* item);
    static void CallbackInstantFinish(Screen* layer, PropMes* lastLevel);
    static void CallbackremovePopLayer(Screen* layer);
    static void CallbackRemoveItemSelf(Widget* effect);

    HeldSounds m_sounds{"sound_equip", "sound_quencing", "sound_powerup"};
    Tab m_tab = Tab::Upgrade;

    Widget* m_upgradePanel = nullptr;
    PropIcon* m_upgradeSlot = nullptr;
    Place m_upgradePlace;

    Widget* m_powerUpPanel = nullptr;
    PropIcon* m_powerUpSlot = nullptr;
    Widget* m_powerUpSheet = nullptr;
    Place m_powerUpPlace;
};
