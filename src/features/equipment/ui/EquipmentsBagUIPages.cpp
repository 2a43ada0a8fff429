// Turning and buying the pages of the backpack.
#include <algorithm>

#include "base/Numbers.h"
#include "data/tables/BagTables.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/ui/EquipmentsBagUI.h"

namespace {

using namespace engine::actions;

constexpr float kTurnSeconds = 1;
constexpr Vec2 kLockInView{68, 91};
// One page width, 640, to the right of the position in view: 68 + 640 = 708.
constexpr Vec2 kLockOnNextPage{708, 91};

engine::Action* slideTo(Vec2 position) {
    return easeExponentialOut(moveTo(kTurnSeconds, position));
}

}  // namespace

// The first locked page is shown too, under its cover.
int EquipmentsBagUI::shownPageCount() const {
    // With 3 pages unlocked this gives 4, and with all 10 it stays at 10. The saturating sum can't
    // wrap round before the cap is applied.
    return std::min(saturatingAdd(m_unlockedPages, 1), kMostPages);
}

void EquipmentsBagUI::upPageBtnCallBack() {
    if (m_page > 0) turnToPage(m_page - 1);
    playSound("sound_leftSlide");
}

void EquipmentsBagUI::nextPageBtnCallBack() {
    if (m_page + 1 < shownPageCount()) turnToPage(m_page + 1);
    playSound("sound_leftSlide");
}

void EquipmentsBagUI::turnToPage(int page) {
    // Must be worked out before m_page is overwritten, or it would come out false each time.
    const bool forward = page > m_page;
    m_page = page;
    // The old page stays visible while it slides out; the callback at the end hides it.
    showCellsOf(page, false);
    updatePaging();

    auto* ground = find<Layout>("bagGround");
    ground->setClipping(true);
    // Also drops the callback of a turn still under way, which would otherwise end clipping in the
    // middle of this slide.
    m_backpackPanel->stopAllActions();
    m_backpackPanel->runAction(sequence({
        slideTo(kFirstPagePosition - Vec2{kPageWidth * page, 0}),
        call([this, ground] {
            ground->setClipping(false);
            showCellsOf(m_page, true);
        }),
    }));

    Widget* lock = find("bagLockBg");
    lock->stopAllActions();
    // Turning forward brings the cover in from the right along with the new page; turning back
    // sends it the other way.
    lock->setPosition(forward ? kLockOnNextPage : kLockInView);
    lock->runAction(slideTo(forward ? kLockInView : kLockOnNextPage));
}

void EquipmentsBagUI::showCellsOf(int page, bool hideOthers) {
    for (const auto& [place, cell] : m_cells) {
        if (!places::isInBackpack(place)) continue;
        // The first cell of the next page is excluded, so neighbouring pages never share a cell.
        const bool onPage = place >= places::backpackCell(page, 0) && place < places::backpackCell(page + 1, 0);
        if (onPage || hideOthers) cell->setVisible(onPage);
    }
}

void EquipmentsBagUI::updatePaging() {
    setText("page", formatText("%d/%d", m_page + 1, shownPageCount()));
    setUsable("upPageBtn", m_page > 0);
    setUsable("nextPageBtn", m_page + 1 < shownPageCount());
    // With 3 pages unlocked the cover belongs to page 3, labelled "4/4". With all 10 unlocked,
    // m_page ends at 9 and never reaches it.
    setShown("bagLockBg", m_page == m_unlockedPages);
}

void EquipmentsBagUI::showWarningUnLock() {
    // Offers are looked up by page number counted from 1: with 3 unlocked, the one for page 4.
    // Without an offer nothing opens.
    const auto* offer = EquipBagSellingConfigManager::getInstance()->getConfigByPage(saturatingAdd(m_unlockedPages, 1));
    if (offer)
        confirm(
            localized("equipBagBuyBag", offer->price), [this] { unlockBtnBagCall(); }, VNAlertButtonType::Buy);
}

// Only sends the request. The page count changes in unlockBagCall(), which reads the new total
// from the model.
void EquipmentsBagUI::unlockBtnBagCall() {
    playerBag().sendMesUnLock();
}

void EquipmentsBagUI::unlockBagCall() {
    m_unlockedPages = playerBag().getTotalPage();
    updatePaging();
}
