/*
 * Builds the prestige exchange as a scrolling column of cells, one for each award. A cell compares
 * the entry's grade with the player's to decide whether its button works, and sends the exchange
 * through SinglePVPModule. The outcome returns as an event carrying the award's id, on which the
 * matching cell redraws its limit and shows the reward. The list must be added before the panel
 * has finished entering, since the scroll position worked out then is applied at that moment.
 */
#include "features/pvp/ui/ArenaExchangeUI.h"

#include <algorithm>

#include "base/Look.h"
#include "base/TextColour.h"
#include "data/items/HeroMes.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "features/common/ui/InfoPopups.h"
#include "features/pvp/model/SinglePVPModule.h"
#include "scene/AwardPopUI.h"

namespace {

constexpr const char* kEntryLayout = "res/Module/SinglePVPModule/SinglePVP_3.ExportJson";
constexpr float kRowPitch = 180;
constexpr float kLeastInnerHeight = 605;
constexpr float kInnerWidth = 500;
constexpr float kRowX = 12;
constexpr Vec2 kItemFrameAt{69, 100};
constexpr float kHeroIconScale = 0.8f;
constexpr Color3 kSpentColour{51, 51, 51};

ArenaGrade playerGrade() {
    return UserInfo::getInstance()->getAreanGrade();
}

struct GradePictures {
    std::string big;
    std::string small;
};

}  // namespace

CPrestigeAwardCell* CPrestigeAwardCell::create(PrestigeAwardMsg* entry) {
    auto* cell = create();
    cell->initWithPrestigeAward(entry);
    return cell;
}

CPrestigeAwardCell::CPrestigeAwardCell() {
    addFixedLayout(kEntryLayout);
    observe(Event::PrestigeExchanged, [this](auto* payload) { CallbackExchangeFinish(payloadInt(payload, -1)); });
}

// Relies on ArenaGrade values rising with rank; a grade equal to the entry's is enough.
bool CPrestigeAwardCell::isLocked() const {
    return playerGrade() < m_entry->getGrade();
}

void CPrestigeAwardCell::initWithPrestigeAward(PrestigeAwardMsg* entry) {
    m_entry = entry;
    // Without an entry the cell keeps the bare layout, and the exchange event is ignored as well.
    if (!m_entry) return;

    Widget* button = find("exchangeBtn");
    if (isLocked()) {
        setUsable(button, false);
        setGray(button, true);
    } else {
        setUsable(button, true);
        onTap(button, [this] { CallbackExchangeAward(); });
    }
    setText("cost", m_entry->getExploit());

    if (BaseItem* item = m_entry->getItem()) {
        setText("name", item->getName(), TextColour::getColour(item->getColorType() - 1));
        setText("descrip", item->getDescrip());
        auto* frame = ImageView::create("common_itemBackFrame.png");
        frame->setPosition(kItemFrameAt);
        if (auto* icon = item->getIcon()) {
            if (dynamic_cast<HeroMes*>(item)) icon->setScale(kHeroIconScale);
            frame->addChild(icon);
        }
        onTap(frame, [this] { CallbackShowDetail(); });
        addChild(frame);
    }

    setVisible("needLimit", isLocked());
    if (isLocked()) {
        GradePictures needed;
        getAreanRank(m_entry->getGrade(), needed.big, needed.small);
        setImage("needLimit/Rank", needed.big);
        setImage("needLimit/InnerRank", needed.small);
    }
    // CallbackExchangeAward() sends this tag as the award's id.
    setTag(m_entry->getAwardId());
    // Comes last because it may switch off the button enabled above when nothing is left. It never
    // enables one, so a locked entry stays locked.
    updateInfo();
}

void CPrestigeAwardCell::updateInfo() {
    // Read afresh on each call, so the entry's count has to be lowered before the exchange event
    // for this cell to show it.
    const int left = m_entry->getLimitNum();
    switch (m_entry->getPatType()) {
        case PRESTIGE_AWARD_ONCE: setText("limit", formatText(localized("singlepvp_oncecbuy"), left)); break;
        case PRESTIGE_AWARD_DAILY: setText("limit", formatText(localized("singlepvp_everydaybuy"), left)); break;
    }
    if (left > 0) {
        setTint("limit", TextColour::getColour(TextColour::GREEN));
        return;
    }
    Widget* button = setUsable("exchangeBtn", false);
    setGray(button, true);
    setTint("limit", kSpentColour);
}

void CPrestigeAwardCell::CallbackExchangeAward() {
    SinglePVPModule::getInstance()->changePrestigeToAwardRequest(tag(), m_entry.get());
}

void CPrestigeAwardCell::CallbackShowDetail() {
    const BaseItem* item = m_entry->getItem();
    if (!item) return;
    if (m_entry->getItemType() == STORE_ITEM_TYPE_HERO) return showHeroInfoPopView(item->getId());
    showItemInfoPopView(item->getId());
}

// The observer passes -1 when the payload holds no number.
void CPrestigeAwardCell::CallbackExchangeFinish(int awardId) {
    if (!m_entry || awardId != m_entry->getAwardId()) return;
    updateInfo();
    auto* award = AwardPopUI::create();
    award->setItemList({RefPtr<BaseItem>(m_entry->getItem())});
    award->setTitle(AwardPopUI::TITLE_GETREWARD);
    openPopup(award);
}

ExchangeUI::ExchangeUI() : ArenaSlidingPanel("res/Module/SinglePVPModule/SinglePVP_12.ExportJson", {928, 377, 930}) {}

// Cells are added without removing earlier ones, so call this once per panel.
void ExchangeUI::addPrestigeAwardList(const PrestigeAwards& list) {
    auto* scroll = find<ScrollView>("scrollPanel");
    const auto count = static_cast<float>(list.size());
    // Positions count from the bottom, so a short list needs the least height to start at the top:
    // two entries give 605, not 360, and the first cell sits at 425.
    const float height = std::max(count * kRowPitch, kLeastInnerHeight);
    scroll->setInnerSize({kInnerWidth, height});
    // A place counted from 1, so 0 means none is unlocked. With five entries and the third the
    // last unlocked, the fraction is 3 / 5 = 0.6 and the panel scrolls to 60 percent. An empty
    // list leaves 0 here, which also avoids dividing by zero.
    int lastUnlocked = 0;
    for (std::size_t d = 0; d < list.size(); ++d) {
        auto* cell = CPrestigeAwardCell::create(list[d]);
        cell->setPosition({kRowX, height - static_cast<float>(d + 1) * kRowPitch});
        scroll->addChild(cell);
        if (list[d]->getGrade() <= playerGrade()) lastUnlocked = static_cast<int>(d) + 1;
    }
    m_scrollFraction = lastUnlocked > 0 ? static_cast<float>(lastUnlocked) / count : -1;
}

void ExchangeUI::onEnterFinished() {
    ArenaSlidingPanel::onEnterFinished();
    auto* scroll = find<ScrollView>("scrollPanel");
    if (m_scrollFraction < 0) return scroll->scrollToTop(0.1f);
    scroll->scrollToPercentVertical(m_scrollFraction * 100, 0.1f);
}
