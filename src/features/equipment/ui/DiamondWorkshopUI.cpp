/*
 * Holds what the two benches of the gem workshop share: setting up, switching tabs, redrawing and
 * handling touches. Changes to a bench are stored first and then drawn by posting
 * RefreshGemWorkshop, which redraws the items, the tabs and the open bench. Which icons can be
 * used depends on the static filter in PropDiamondIcon. It has to follow the open bench, and
 * existing icons take it over only when RefreshGemIcons is posted.
 */
#include "features/equipment/ui/DiamondWorkshopUI.h"

#include "features/equipment/ui/EquipDetailPopUpUI.h"
#include "features/equipment/ui/holeWidget.h"
#include "features/home/model/FunctionUnlockModule.h"

namespace {

constexpr int kOpenBenchZ = 10;

}  // namespace

DiamondWorkshopUI::DiamondWorkshopUI()
    : ForgeScreen({
          .layout = "res/Module/DiamondWorkShopModule/DiamondWorkShop_1.ExportJson",
          .tabs = {"DiamondSetBtn", "DiamondCombineBtn"},
          .firstWornCell = {-150, -2},
          .auraPosition = {325, 567},
          .refresh = Event::RefreshGemWorkshop,
          .makeIcon = []() -> BenchIcon* { return PropDiamondIcon::create(); },
      }) {
    // The filter is static and outlives the screen, so it may still hold the value of an earlier
    // visit. It is reset to suit an empty set bench, with which the screen starts.
    PropDiamondIcon::m_pHideType = PropDiamondIcon::Filter::Equipment;
    observe(Event::RefreshGemWorkshop, [this] { CallbackRefreshUI(); });
    observe(Event::GemCombined, [this](auto* gem) { CallbackCombineSuccess(payloadAs<PropMes>(gem)); });
    observe(Event::HolePunched, [this](auto* openHoles) { CallbackAddHoleSuccess(payloadInt(openHoles)); });
    observe(Event::AskToRemoveGem, [this](auto* hole) { CallbackRemoveDiamond(payloadAs<holeWidget>(hole)); });
    observe(Event::ClearSetBench, [this] { CallbackRemoveSettingItem(); });
    observe(Event::ClearCombineBench, [this] { CallbackRemveCombiningItem(); });

    buildCombineBench();
    buildSetBench();
    // The refresh uses the panels and cells of the benches, so both must be built before it is
    // posted.
    post(Event::RefreshGemWorkshop);
    unlocks().enterTheUnlockUI(Feature::GemWorkshop);
}

void DiamondWorkshopUI::CallbackRefreshUI() {
    showItems();
    showTabs(static_cast<int>(m_bench));

    const bool setting = m_bench == Bench::Set;
    setVisible(m_setPanel, setting)->setZOrder(setting ? kOpenBenchZ : 0);
    setVisible(m_combinePanel, !setting)->setZOrder(setting ? 0 : kOpenBenchZ);
    setting ? showSet() : showCombine();
    showBalances();
}

// The combine bench is emptied in both directions, while the set bench is emptied only on the way
// back to it.
void DiamondWorkshopUI::CallbackChangeFunc() {
    clearCombineBench();
    if (m_bench == Bench::Set) {
        m_bench = Bench::Combine;
        PropDiamondIcon::m_pHideType = PropDiamondIcon::Filter::Gems;
    } else {
        m_bench = Bench::Set;
        setSetPosID({});
        // setSetPosID returns early when nothing lay on the set bench, so without this line the
        // filter would stay at Gems.
        PropDiamondIcon::m_pHideType = PropDiamondIcon::Filter::Equipment;
    }
    post(Event::RefreshGemIcons);
    post(Event::RefreshGemWorkshop);
}

void DiamondWorkshopUI::touchMove(PropBox* icon) {
    if (icon->isDragEnabled()) followFinger(icon);
}

void DiamondWorkshopUI::touchRelease(PropBox* box) {
    // Both events can be posted without asking which bench is open, because each handler ignores
    // the event when its own bench is closed or empty.
    if (!box->isDragEnabled()) {  // a tap on the bench clears it
        post(Event::ClearSetBench);
        return post(Event::ClearCombineBench);
    }

    // The reference keeps the item alive through the calls below. The cast relies on a draggable
    // box being a BenchIcon.
    const RefPtr<PropMes> item = static_cast<BenchIcon*>(box)->item();
    // Looked up while the box still lies where it was released, before it is moved back.
    PropBox* target = dropTargetOf(box);
    if (!isDragging() && box->isVisible()) openPopup(EquipDetailPopUpUI::create(item, false));
    if (!target || !item) return propMoveBack(box);

    propMoveBackCall(box);
    m_bench == Bench::Set ? dropOnSetBench(*item, target) : dropOnCombineBench(*item);
}
