/*
 * Shows one row for each known part and lets the player choose which to buy. m_ticked is the
 * single record of that choice: it starts with all the parts, a tap on a tick adds or removes an
 * id, showTotals sums the prices, and the buy button sends the list to AvatarModule.
 */
#include "features/home/ui/AvatarBuyPanel.h"

#include "data/tables/AvatarConfigManager.h"
#include "features/home/model/AvatarModule.h"

namespace {

constexpr float kRowHeight = 200;
constexpr float kTopMargin = 50;
constexpr const char* kTicked = "AvatarShowBuy_selectBtn_yes.png";
constexpr const char* kUnticked = "AvatarShowBuy_selectBtn_no.png";

const AvatarBaseProp* partOf(int id) {
    return AvatarConfigManager::getInstance()->getAvatarByID(id);
}

}  // namespace

AvatarBuyPanel* AvatarBuyPanel::create(const std::vector<int>& partIds) {
    return engine::make<AvatarBuyPanel>(partIds);
}

AvatarBuyPanel::AvatarBuyPanel(const std::vector<int>& partIds) : m_ticked(partIds) {
    // Ids without a table row go first, because the rows and the totals dereference partOf without
    // a check.
    std::erase_if(m_ticked, [](int id) { return !partOf(id); });
    addLayout("res/Module/AvatarModule/AvatarShow_buy.ExportJson");
    onClick("closeButton", [this] { closePopup(this); });
    onTap("buyButton", [this] { AvatarModule::getInstance()->sendMesBuyAvatar(m_ticked); });

    auto* list = find<ScrollView>("listScrollView");
    // Three parts ask for 50 + 3 * 200 = 650. At that height the rows land at y 400, 200 and 0,
    // from the top down.
    list->setInnerSize({list->size().width, kTopMargin + kRowHeight * static_cast<float>(m_ticked.size())});
    float top = list->innerSize().height - kTopMargin;
    for (const int id : m_ticked) {
        Widget* row = makeRow(*partOf(id));
        row->setPosition({0, top -= kRowHeight});
        list->addChild(row);
    }
    showTotals();
}

Widget* AvatarBuyPanel::makeRow(const AvatarBaseProp& part) {
    auto* row = Panel::create();
    row->addFixedLayout("res/Module/AvatarModule/AvatarShow_buyRow.ExportJson");
    row->setImage("icon", part.iconImage);
    row->setText("suitName", part.suitName);
    row->setText("partName", part.nameText);
    row->setText("goldPrice", part.buyCostGold);
    row->setText("diamondPrice", part.buyCostDiamond);
    row->onClick("tick", [this](Widget* tick) { toggle(tick); })->setTag(part.ID);
    return row;
}

void AvatarBuyPanel::toggle(Widget* tick) {
    // The number of erased ids tells the old state, so no separate flag is kept. A part ticked
    // again moves to the end of the list.
    const bool wasTicked = std::erase(m_ticked, tick->tag()) > 0;
    if (!wasTicked) m_ticked.push_back(tick->tag());
    setImage(tick, wasTicked ? kUnticked : kTicked);
    showTotals();
}

void AvatarBuyPanel::showTotals() {
    std::int64_t gold = 0;
    std::int64_t diamonds = 0;
    for (const int id : m_ticked) {
        gold += partOf(id)->buyCostGold;
        diamonds += partOf(id)->buyCostDiamond;
    }
    setText("goldLabel", gold);
    setText("damondLabel", diamonds);
    // An empty list sums to zero in both currencies, so it cannot be sent.
    setUsable("buyButton", gold != 0 || diamonds != 0);
}
