/*
 * Builds the head card used for one hero in paged lists, and lays out whole pages of such cards.
 * The constructor creates every part once, and setHero afterwards only swaps pictures and
 * visibility, so a card can be reused for hero after hero. Touches end in one of two callbacks,
 * for a release or a cancelled press.
 */
#include "features/heroes/ui/HeroCardFrame.h"

#include <algorithm>

#include "base/Format.h"
#include "data/tables/HeroConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/ui/BitmapLabel.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/HeroesModule.h"
#include "toolkit/VNPageView.h"

namespace {

constexpr const char* kPlainFrame = "common_heroCardFrame.png";
constexpr int kColumns = 5;
constexpr float kPitch = 105;
constexpr float kTopRowY = 200;
constexpr float kLevelScale = 0.75F;

}  // namespace

HeroCardFrame* HeroCardFrame::creat() {
    return engine::make<HeroCardFrame>();
}

HeroCardFrame::HeroCardFrame()
    : m_head(addImage(this, {})),
      m_back(addImage(this, {})),
      m_badge(addImage(this, {})),
      m_onStageMark(addImage(this, "common_HeroCardOnStage.png", {50, -50}, anchors::BottomRight)),
      m_linkMark(addImage(this, "common_HeroCardLink.png", {50, -50}, anchors::BottomRight)),
      m_levelIcon(addImage(this, "common_heroInfoLV.png", {-42, 42}, anchors::TopLeft)),
      m_levelNumber(BitmapLabel::create("res/Module/AwardNewHero/AwardNewHero_levelnum.fnt")) {
    m_levelIcon->setScale(kLevelScale);
    m_levelNumber->setScale(kLevelScale);
    m_levelNumber->setAnchor(anchors::TopLeft);
    m_levelNumber->setPosition({-15, 40});
    addChild(m_levelNumber);
    m_selectCover = addImage(this, "common_HeroCardSelectCoverFrame.png");
    m_selectCover->setName("selectCover");
    m_checkBox = addImage(this, "common_HeroCardCheckBoxBg.png");

    setName("heroCardFrame");
    // Both calls write to the parts made above, so they have to stay after the last of them.
    setSelected(false);
    setHero(nullptr);
    setTouchable(true);
    onPress([this] { zoomTo(1.05F); });
    onRelease([this] {
        zoomTo(1);
        emit(m_onPicked, this);
    });
    onCancel([this] {
        zoomTo(1);
        emit(m_onLeft, this);
    });
}

std::vector<HeroCardFrame*> HeroCardFrame::addPages(VNPageView* pageView, int heroCount) {
    // Subtracting one first keeps a full page from opening another: 10 heroes give 9 / 10 + 1 = 1
    // page, 11 give 2, and 0 still give 1.
    const int pageCount = std::max(0, heroCount - 1) / kCardsPerPage + 1;
    // Centres the five columns: a view 640 wide leaves (640 - 420) / 2 = 110 on the left.
    const float left = (pageView->size().width - (kColumns - 1) * kPitch) / 2;

    std::vector<HeroCardFrame*> cards;
    for (int number = 0; number < pageCount; ++number) {
        auto* page = Layout::create(pageView->size());
        page->setDrawsChildrenTogether(true);
        for (int place = 0; place < kCardsPerPage; ++place) {
            HeroCardFrame* card = cards.emplace_back(creat());
            // Place 7 falls in column 2 of the second row, at x = left + 210 and y = 200 - 105 =
            // 95.
            card->setPosition(Vec2{left, kTopRowY} + Vec2{place % kColumns, -(place / kColumns)} * kPitch);
            page->addChild(card);
        }
        pageView->addPage(page);
    }
    return cards;
}

void HeroCardFrame::setHero(Hero* hero) {
    m_hero = hero;
    // A hero without a config is drawn like an empty card, although hero() still returns it.
    const HeroConfig* config = hero ? HeroConfigManager::getInstance()->getConfigByHeroID(hero->m_id) : nullptr;
    const std::string badge = config ? heroBadgeName(config->quality, config->rating) : "";

    setPicture(hero && hero->bp_pos == HeroesModule::kChurchPos ? "common_heroCardFrameSep.png" : kPlainFrame);
    for (Widget* part : std::initializer_list<Widget*>{m_head, m_back, m_levelIcon, m_levelNumber}) {
        part->setVisible(config != nullptr);
    }
    m_badge->setVisible(!badge.empty());
    m_onStageMark->setVisible(hero && hero->isOnStage());
    m_linkMark->setVisible(hero && hero->isLinked());
    if (!config) {
        // Only the empty state sets the tag here; for a filled card the index is the caller's to
        // set. Likewise the check box is hidden here but never shown again.
        setTag(NoTag);
        m_checkBox->setVisible(false);
        return;
    }

    HeroConfigManager::getInstance()->setHeroIconForImageViewWithFrame(m_head, hero->m_id, false);
    m_back->setPicture(formatText("common_heroCardBack%d.png", config->quality));
    m_badge->setPicture(badge);
    m_levelNumber->setText(std::to_string(hero->m_level));
}

// Follows the parent's touchable state at the moment of asking; a card without a parent passes
// nothing on.
bool HeroCardFrame::passesDrags() const {
    return parentWidget() && parentWidget()->isTouchable();
}

void HeroCardFrame::zoomTo(float scale) {
    // Ends a growth still under way, so that a quick release does not leave two scalings
    // competing. It also ends any other action running on the card.
    stopAllActions();
    runAction(engine::actions::scaleTo(0.08F, scale));
}
