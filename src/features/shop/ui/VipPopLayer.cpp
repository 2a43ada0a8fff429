/*
 * Builds one tall column with a section for each VIP level and scrolls it to the requested one.
 * Heights run upwards, and each section is laid from its bottom: gifts, then privileges, then the
 * badge, with every step handing on the height that it reached. The highest level is laid first,
 * so it ends up at the bottom and level 1 at the top. The work waits for onEnter.
 */
#include "features/shop/ui/VipPopLayer.h"

#include <algorithm>

#include "base/Client.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/TextColour.h"
#include "data/items/PropMes.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/PlayerTables.h"
#include "features/shop/ui/ShopItemFrame.h"
#include "features/shop/ui/VipGifts.h"
#include "toolkit/RichText.h"

namespace {

constexpr Vec2 kLowerLeft{0, 0};
constexpr float kLevelGap = 60;
constexpr float kAboveBadge = 30;
constexpr float kTextMargin = 40;
constexpr float kBackMargin = 20;
constexpr float kGiftRowHeight = 90;
constexpr float kGiftPitch = 100;
constexpr Vec2 kFirstGift{kTextMargin + 32, 80};
constexpr int kFontSize = 22;
constexpr int kTagsPerLevel = 10;

const std::string& getInfoStringByLevelConfig(const VIPConfig& level) {
    return level.description;
}

void addRatingBadge(ShopItemFrame* frame, const PromisedReward& hero) {
    const std::string badge = heroBadgeName(hero.quality(), HeroConfigManager::getInstance()->getRating(hero.id));
    if (!badge.empty()) addAt(frame, ImageView::create(badge), {})->setScale(0.7f);
}

}  // namespace

VipPopLayer* VipPopLayer::creat(int level) {
    return engine::make<VipPopLayer>(level);
}

void VipPopLayer::onEnter() {
    Screen::onEnter();
    // The screen can be entered more than once; the widgets are built only if there are none yet.
    if (widgets().empty()) startWork();
}

void VipPopLayer::startWork() {
    addLayout("res/Module/VipModule/VipModule_1.ExportJson");
    for (const char* name : {"closeButton", "vipBgTouch"}) onTap(name, [this] { close(); });
    if (m_targetLevel == kOwnLevel) m_targetLevel = UserInfo::getInstance()->getVipLevel();

    auto* view = find<ScrollView>("infoScrollView");
    Layout* column = Layout::create();
    column->setSize(view->size());

    float y = kLevelGap;
    float targetTop = 0;
    for (int level = VIPConfigManager::getInstance()->getMaxVIPLevel(); level >= 1; --level) {
        y = addLevel(column, level, y);
        if (level == m_targetLevel) targetTop = y + kAboveBadge;
        y += kLevelGap;
    }

    // Takes off the gap added after the last level and leaves a margin above its badge instead.
    const float height = y - kLevelGap + kAboveBadge;
    view->setInnerSize({view->size().width, height});
    // The offset is 0 unless the view's inner area is taller than the column, which then hangs
    // from the top.
    addAt(view, column, {0, view->innerSize().height - height}, kLowerLeft);
    view->scrollToTop();
    // Brings the target's top edge to the top of the view: a view 500 high with the target's top
    // at 1200 gives -700. The limit of 0 is for targets near the bottom, which cannot be raised
    // that far. Level 0 has no section, so the view stays at the top.
    if (m_targetLevel != 0) view->setInnerPosition({0, std::min(0.f, view->size().height - targetTop)});
}

float VipPopLayer::addLevel(Layout* column, int level, float y) {
    y = addPrivileges(column, level, addGifts(column, level, y));
    Widget* badge =
        addAt(column, ImageView::create(formatText("common_VIP%d.png", level)), {kBackMargin, y}, kLowerLeft);
    badge->setName(formatText("level%d", level));
    return y + badge->size().height;
}

float VipPopLayer::addGifts(Layout* column, int level, float y) {
    int index = 0;
    for (const PromisedReward& gift : vipGifts(level)) {
        ShopItemFrame* frame = makeGiftFrame(gift);
        if (gift.isHero) {
            addRatingBadge(frame, gift);
        } else {
            frame->setIconImage(PropMes::create(json::object({{"id", gift.id}, {"overlap_count", gift.count}})));
        }
        frame->setPosition(kFirstGift + Vec2{kGiftPitch * static_cast<float>(index), y});
        // Level 3's second gift gets tag 31. Tags stay distinct between levels while a level has
        // no more than ten gifts.
        column->addChild(frame, 1, level * kTagsPerLevel + index++);
    }
    // The row takes up its height even when the level has no gifts.
    return y + kGiftRowHeight + kTextMargin;
}

float VipPopLayer::addPrivileges(Layout* column, int level, float y) {
    const VIPConfig* config = VIPConfigManager::getInstance()->getVIPConfigByLevel(level);
    if (!config) return y;

    const bool isTarget = level == m_targetLevel;
    const float width = column->size().width;
    auto* text = ::ui::RichText::create();
    // The width is fixed and the height left open; it is measured once the text is in.
    text->setSize({width - 2 * kTextMargin, 0});
    text->setTextWithHtml(isTarget ? getInfoStringByLevelConfig(*config) : config->colorText, getLocalFontName(),
                          kFontSize, TextColour::getColour(isTarget ? TextColour::ORANGE : TextColour::WHITE));
    const float height = text->getVirtualRendererSize().height;

    // The backdrop covers the gift row too: it starts 110 below the text's lower edge and ends 20
    // above its upper one. The returned height leaves 20 more before the badge.
    const Size backSize{width - 2 * kBackMargin, height + 2 * kBackMargin + kGiftRowHeight};
    addAt(column, ImageView::createNinePatch("common_9Bg.png", backSize),
          {kBackMargin, y - kBackMargin - kGiftRowHeight}, kLowerLeft);
    addAt(column, text, {kTextMargin, y}, kLowerLeft);
    return y + height + kTextMargin;
}

void VipPopLayer::close() {
    playSound("sound_cancel");
    closePopup(this);
}
