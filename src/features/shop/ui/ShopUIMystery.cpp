// The mystery stores: their list, the countdown to the next stock, and the refresh.

#include <algorithm>

#include "base/Format.h"
#include "base/TarvelTime.h"
#include "base/TextColour.h"
#include "data/player/UserInfo.h"
#include "data/tables/PlayerTables.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/shop/model/ShopModule.h"
#include "features/shop/ui/MysteryCell.h"
#include "features/shop/ui/ShopUI.h"
#include "toolkit/VNTableView.h"

namespace {

constexpr float kRowHeight = 93;
constexpr float kTallRowHeight = 108;
constexpr float kGapAboveRows = 4;
constexpr int kMinute = 60;

}  // namespace

void ShopUI::clearMysteryCells() {
    m_mysteryCells.clear();
    find("listPanel")->removeAllChildren();
}

// Rebuilds the whole list from the shop's offers and starts the countdown anew. A cell's index is
// the number of cells made before it, so it equals the offer's position in the list, which is what
// its callback hands to buy.
void ShopUI::fillMysteryStore() {
    clearMysteryCells();
    for (const auto& offer : shop().offers(m_storeType)) {
        const int index = static_cast<int>(m_mysteryCells.size());
        m_mysteryCells.emplace_back(
            MysteryCell::create(offer, index, [this, index] { shop().buy(m_storeType, index); }));
    }

    Widget* list = find("listPanel");
    list->addChild(VNTableView::create(m_mysteryCells, list->size(), isTallDisplay() ? kTallRowHeight : kRowHeight, 0,
                                       VNScrollDirection::Vertical, kGapAboveRows));
    m_freezeTime = shop().freezeTime(m_storeType);
    // The deadline is kept on the monotonic clock, and passTime works out the rest from it: 90
    // seconds left at clock 1000 give a deadline of 1090, so at 1030 there are 60 left.
    m_restocksAt = monotonicNowTime() + m_freezeTime;
    setTint("timeLabel", TextColour::getColour(TextColour::WHITE));
}

// Only the counts are redrawn; the cells, their table and the countdown stay as they are.
void ShopUI::mysteryPurchaseDone() {
    for (const auto& cell : m_mysteryCells) cell->showPurchasesLeft();
}

void ShopUI::refresh() {
    const auto* vip = VIPConfigManager::getInstance()->getVIPConfigByLevel(UserInfo::getInstance()->getVipLevel());
    if (!vip) return;

    // Once the countdown is over the refresh costs nothing, so a cost of 0 is sent and no stone is
    // looked for.
    if (m_freezeTime == 0) {
        shop().refreshMysteryStore(RefreshType::Normal, vip->refreshNormalCurrency, 0, false, m_storeType);
        playClickSound();
        return;
    }
    const bool hasStone = !EquipmentsBagModule::getInstance()->getEquipListByFuncID(AbilityType::RefreshStone).empty();
    shop().refreshMysteryStore(RefreshType::Normal, vip->refreshNormalCurrency, vip->refreshNormalCost, hasStone,
                               m_storeType);
}

// A countdown takes two calls to finish: the one that reaches zero still writes the label and sets
// m_counting, and the next takes the other branch and presses the store's own button. The exchange
// clears the mark, so the button is pressed once for each countdown.
void ShopUI::passTime() {
    if (m_freezeTime > 0) {
        // Against the time passed, which can jump ahead of the ticks, as after the phone slept; the phone's clock set
        // by hand moves it neither way.
        m_freezeTime = static_cast<int>(std::max<std::int64_t>(m_restocksAt - monotonicNowTime(), 0));
        // Neither part is padded: 125 seconds read as 2'5".
        setText("timeLabel", formatText("%d'%d\"", m_freezeTime / kMinute, m_freezeTime % kMinute));
        m_counting = true;
    } else if (m_freezeTime == 0 && std::exchange(m_counting, false)) {
        if (m_storeType == StoreType::MysteryHero) shopButtonPressed("mysteryHeroBtn");
        if (m_storeType == StoreType::MysteryItem) shopButtonPressed("mysteryItemBtn");
    }
}
