#pragma once

#include "data/items/PropMes.h"
#include "toolkit/Screen.h"

struct EquipmentsConfig;

/// Shows one item in full: openPopup(EquipDetailPopUpUI::create(item, false)). With `ownerActions` the item is the
/// bag's own, and can be sold, analyzed, opened or used from here.
class EquipDetailPopUpUI : public Screen {
public:
    /// Null for a null or an unknown item, which openPopup() passes over.
    static EquipDetailPopUpUI* create(PropMes* item, bool ownerActions);
    EquipDetailPopUpUI(PropMes* item, const EquipmentsConfig& config, bool ownerActions);
    ~EquipDetailPopUpUI() override;

    PropMes* getSource() const { return m_source; }
    void setSource(PropMes* item) { m_source = item; }

private:
    struct SaleWarnings;

    void showHeading();
    void showEquipment();
    void showUpgradeProgress();
    void showGrade();
    void showValues(int gold, int stones);
    void showProp();
    void offerPropActions();
    void offer(const char* button);
    void offerPair(const char* left, const char* right);

    // Actions (EquipDetailPopUpUIActions.cpp)
    void CloseMySelf(engine::Object* sender);
    void sellEquipCallBack();
    void analyzeQuenchingStone();
    void sellAfterWarning(const SaleWarnings& warnings);
    void CallbackConfirmSell();
    void OpenGiftBtnRelease();
    void UserGiftBtnRelease();
    void collectBtnRelease();
    /// Such an item's sell button leads to the research screen instead.
    bool isResearchMaterial() const;

    RefPtr<PropMes> m_source;
    const EquipmentsConfig& m_config;
    const bool m_ownerActions;
};
