// What a draw gave: the chest opens, the cards fly onto the table, and the best heroes are presented in full.

#include "base/Format.h"
#include "data/player/UserInfo.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/ui/ExtractCardUI.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "scene/SceneController.h"

namespace {

using namespace engine::actions;
using hero_ui::runAfter;

// The panels are moved out of sight rather than hidden; position zero opens them.
constexpr Vec2 kResultParked{0, -100000};
constexpr Vec2 kHeroParked{0, -10000};
constexpr Vec2 kChestMouth{320, 585};
constexpr int kTableRoom = 10;
constexpr int kCardsPerRow = 5;
// A flight lasts about three intervals, so some three item cards are in the air at once.
constexpr float kDealInterval = 0.16667F;
constexpr float kFlightSeconds = 0.5F;
constexpr int kTopPlainQuality = 3;  // a hero above it is presented in full

const userChangedInfo& winnings() {
    return *UserInfo::getInstance()->getChangedInfo();
}

// The pieces are appended to a local list, so the stored prop list keeps its length.
Props wonItems() {
    Props items = winnings().getPropList();
    for (const auto& piece : winnings().getPieceList()) items.emplace_back(piece.get());
    return items;
}

Widget* makeCard(Widget* face) {
    auto* card = ImageView::create("common_heroCardFrame.png");
    card->setName("drawnCard");
    card->addChild(face);
    return card;
}

// Stopping the actions also cancels the delayed calls that runAfter hung on the widget.
void clear(Widget* widget) {
    widget->stopAllActions();
    widget->removeAllChildren();
    widget->removeAllNodes();
}

}  // namespace

void ExtractCardUI::openResultPanel(CallType type) {
    const bool withSword = type == CallType::Sword;
    m_callType = type;
    find("blackPanel")->setPosition({});
    setVisible("blackCanJianPanel", withSword);
    setVisible("blackDiamondPanel", !withSword);
    setText("diamondLabel", withSword ? UserInfo::getInstance()->getSword() : priceOf(type));
    setShown("oneCallAgainBtn", type != CallType::Ten);
    setShown("tenCallAgainBtn", type == CallType::Ten);
}

void ExtractCardUI::closeResultPanel() {
    // While a result is being shown the tap is ignored, so the table is not cleared under cards
    // still being dealt.
    if (!m_idle) return;

    // None makes the next drawCards open the panel anew.
    m_callType = CallType::None;
    find("blackPanel")->setPosition(kResultParked);
    clear(find("showHeroAniBg"));
    clearTable();
    post(Event::ShowShopTopBar);
}

void ExtractCardUI::drawAgain() {
    if (!m_idle) return;

    // The old cards go before the new draw is checked, so a draw refused for lack of means leaves
    // the table empty.
    clearTable();
    drawCards(m_callType);
}

void ExtractCardUI::clearTable() {
    removeBoxes();
    clear(find("cardBg"));
    // The delayed calls for the next hero hang on this panel, not on the table, so they are
    // stopped separately.
    find("showHeroPanel")->stopAllActions();
}

void ExtractCardUI::removeBoxes() {
    // The member is emptied first, and the temporary list keeps the boxes referenced until the
    // loop ends; a second call finds nothing to do.
    for (const auto& box : std::exchange(m_boxes, {})) box->removeFromParent();
}

void ExtractCardUI::onCardsDrawn() {
    if (m_callType == CallType::Ten && guides().isUnfinishedById(Guide::FirstTenDraw)) {
        guides().setGuideOver(Guide::FirstTenDraw);
        showTenDrawPromise();
    }
    showWealth();
    showTerms();
    post(Event::HideShopTopBar);
    // Blocks closing and redrawing until dealNextHero has nothing more to deal or presentHero has
    // finished its reveal.
    m_idle = false;
    runAfter(this, 2.2F, [this] { dealItems(); });

    Widget* table = find("cardBg");
    Skeleton* box = hero_ui::addEffect(table, "GreenTreasureDraw_Effects", {320, 360});
    box->setZOrder(10);
    m_boxes.emplace_back(box);
    // The captured RefPtr keeps the chest alive until the call, even if removeBoxes has taken it
    // off the table.
    runAfter(table, 2.166F, [opening = RefPtr(box)] { opening->play(1); });
    playSound("sound_ExtractCardOpenBox");
}

void ExtractCardUI::dealItems() {
    m_cardCount = 0;
    m_heroIndex = 0;
    const auto* table = EquipmentsConfigManager::getInstance();
    for (const auto& item : wonItems()) {
        ImageView* icon = item->getIcon();
        icon->setScale(1.3F);
        // The wait is worked out before deal raises m_cardCount: the first item flies at 0, the
        // third at 2 * 0.16667 = 0.33 seconds.
        deal(makeCard(icon), table->getNameByID(item->getId()), qualityColour(table->getQualityByID(item->getId())),
             static_cast<float>(m_cardCount) * kDealInterval);
    }
    // The heroes follow the items: after three items the first hero waits 0.5 seconds, without
    // items it comes at once.
    runAfter(find("showHeroPanel"), static_cast<float>(m_cardCount) * kDealInterval, [this] { dealNextHero(); });

    const bool withSword = m_callType == CallType::Sword;
    setText("diamondLabel", withSword ? UserInfo::getInstance()->getSword() : priceOf(m_callType));
}

// Deals one hero and schedules the next step, so the chain runs through repeated calls. It ends,
// with m_idle set, when the list is used up or the table holds ten cards; a hero presented in full
// pauses it until closeHeroPanel.
void ExtractCardUI::dealNextHero() {
    const Heroes& heroes = winnings().getMonsterList();
    m_idle = m_cardCount >= kTableRoom || m_heroIndex >= heroes.size();
    if (m_idle) return;

    const int heroId = heroes[m_heroIndex++]->m_id;
    const int quality = HeroConfigManager::getInstance()->getQualityByID(heroId);
    Widget* card = makeCard(hero_ui::makeHead(heroId));
    addImage(card, formatText("common_heroCardBack%d.png", quality));
    deal(card, hero_ui::nameOf(heroId), qualityColour(quality), 0);

    // A lone hero is presented whatever its quality; among several, it takes quality 4 or more.
    const bool inFull = heroes.size() == 1 || quality > kTopPlainQuality;
    runAfter(find("showHeroPanel"), 0.4F, [this, heroId, inFull] { inFull ? presentHero(heroId) : dealNextHero(); });
}

void ExtractCardUI::deal(Widget* card, const std::string& name, Color3 colour, float wait) {
    const int index = m_cardCount++;
    // A draw of ten fills rows of five: index 7 gives column 2 and row 1, so x = 2 * 120 + 80 =
    // 320 and y = 410 - 140 = 270.
    const Vec2 place = m_callType == CallType::Ten
                           ? Vec2{index % kCardsPerRow * 120 + 80, 410 - index / kCardsPerRow * 140}
                           : Vec2{320, 320};

    addLabel(card, name, {0, -70}, {16, colour, anchors::Center})->setMaxWidth(116);
    card->setPosition(kChestMouth);
    card->setScale(0.00001F);
    // Layer 11 puts the card above the chest, which lies on layer 10.
    find("cardBg")->addChild(card, 11);
    card->runAction(sequence({
        delay(wait),
        call([] { playSound("sound_ExtractCardMove"); }),
        spawn({scaleTo(kFlightSeconds, 1), rotateBy(kFlightSeconds, 720), moveTo(kFlightSeconds, place)}),
    }));
}

void ExtractCardUI::presentHero(int heroId) {
    find("showHeroPanel")->setPosition({});
    Widget* stage = find("showHeroAniBg");
    clear(stage);

    Skeleton* reveal = hero_ui::addEffect(stage, "ExtractCardUI_Chulaiyingxiong", size().center());
    reveal->setZOrder(10);
    reveal->showDisplay("beijing", 0);
    reveal->showDisplay("wshishenmjishu", HeroConfigManager::getInstance()->getQualityByID(heroId) - 1);
    hero_ui::showCardOnBone(reveal, "yingxiong", heroId);
    playSound("sound_ExtractCardCallNewHero");

    // Both delays hang on the stage, so clearing it cancels them.
    runAfter(stage, 1, [this, heroId] { announceHero(heroId); });
    runAfter(stage, 2, [this, reveal] {
        reveal->play(1);
        m_idle = true;
        if (guides().isRunning(Guide::Opening)) post(Event::GuideNextStep);
    });
}

void ExtractCardUI::announceHero(int heroId) {
    constexpr float kBeat = 0.0833F;
    Label* name = addLabel(find("showHeroAniBg"), hero_ui::nameOf(heroId), {320, extraDisplayHeight() / 2 + 304},
                           {60, {140, 45, 45}, anchors::Center});
    name->setName("drawnHeroName");
    name->setZOrder(11);  // over the banner, which is part of the skeleton
    name->setScale(10);
    name->runAction(sequence({scaleTo(kBeat, 0.9F), scaleTo(kBeat, 1)}));
    playSound(HeroConfigManager::getInstance()->getSound0(heroId));
}

void ExtractCardUI::closeHeroPanel() {
    find("showHeroPanel")->setPosition(kHeroParked);
    // Its timers must not declare the show over while further heroes are still to come.
    clear(find("showHeroAniBg"));
    // Resumes the chain that presentHero interrupted, and sets m_idle anew from what is left to
    // deal.
    dealNextHero();
    if (guides().isRunning(Guide::Opening)) goToModule(ModuleName::MODULE_HOME_PAGE);
}
