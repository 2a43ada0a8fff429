/*
 * Takes the player from a won battle's drops to the last collected card. collectStart keeps the
 * drops and starts a timed sequence that ends in flyCardsOut, which deals one card into each
 * holder. Each DropCardTaken event then strikes a card off m_openCards, and the last one empties
 * the panel and posts DropsCollected. The star flight runs apart from this: FlyStar starts it, and
 * either its own timer or a tap ends it.
 */
#include "features/campaign/ui/ColletItemsPanel.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Values.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "features/campaign/model/WorldMapModule.h"
#include "features/campaign/ui/CampaignParts.h"
#include "features/campaign/ui/HexWidgetUI.h"
#include "features/campaign/ui/OnHookUI.h"
#include "features/home/model/BeginnerGuideModule.h"

using namespace engine::actions;

namespace {

// By slot id, from 1: a honeycomb of five columns.
constexpr std::array<Vec2, 18> pointArr{{
    {90, 621},
    {90, 492},
    {90, 361},
    {90, 230},
    {205, 556},
    {205, 426},
    {205, 295},
    {320, 621},
    {320, 491},
    {320, 360},
    {320, 231},
    {435, 557},
    {435, 426},
    {435, 294},
    {550, 622},
    {550, 491},
    {550, 360},
    {550, 228},
}};
// The mission screen's big stars, by difficulty.
constexpr std::array<Vec2, kDifficultyCount> kStarPlaces{{{46, 232}, {113, 232}, {184, 232}}};

constexpr Color4 kVeil{0, 0, 0, 155};
constexpr int kCardBack = 1;
constexpr float kMonsterVanishSeconds = 19.f / 60;
constexpr float kExplosionSeconds = 76.f / 60;
constexpr float kDealSeconds = 5.f / 60;

// For a card whose slot has no place in the honeycomb.
Vec2 defaultPlace(int holder) {
    // With 14 holders a row is 7 wide: holders 0 to 6 stand at height 545 from x 115 to 595,
    // holders 7 to 13 at height 640 from x 90 to 570.
    constexpr int kRow = ColletItemsPanel::kMostCards / 2;
    return holder < kRow ? Vec2{115 + 80 * holder, 545} : Vec2{90 + 80 * (holder - kRow), 640};
}

// Called at the end of the last card's animation. That card starts latest, so automatic play hears
// of the drops when the whole deal is over.
void CallbackAliveHook() {
    if (OnHookUI::isOnHook) post(Event::HookDropsReady);
}

}  // namespace

ColletItemsPanel::ColletItemsPanel() {
    setSize(engine::designSize());
    for (Widget*& holder : m_holders) addChild(holder = Widget::create());
    m_findImage = addImage(this, "MissionSelect_findimg.png", {320, 760});
    m_findImage->setVisible(false);

    observe(Event::DropCardTaken, [this](auto* card) { CallbackClickOne(card); });
    observe(Event::FlyStar, [this](auto* payload) { CallbackUnlockStar(payloadInt(payload)); });
}

void ColletItemsPanel::collectStart(const StageSlots& drops) {
    if (drops.empty()) return post(Event::DropsCollected);

    m_drops = drops;
    setBackgroundColor(kVeil);
    m_findImage->setVisible(true);
    post(Event::ExplodeMonster);
    // The two delays add up to 95/60, so the cards come out about 1.6 seconds after the start.
    runAction(sequence({delay(kMonsterVanishSeconds), call([] { post(Event::HideMonsterDetail); }),
                        delay(kExplosionSeconds), call([this] { flyCardsOut(); })}));
}

void ColletItemsPanel::flyCardsOut() {
    // m_holders has only kMostCards entries, so the cap keeps dealCard's index in range: of 16
    // drops the first 14 are dealt.
    const int count = std::min<int>(m_drops.size(), kMostCards);
    auto* dealt = engine::Array::create();
    m_openCards.clear();
    for (int index = 0; index < count; ++index) {
        dealt->add(m_openCards.emplace_back(dealCard(index, index + 1 == count)));
    }
    runAction(sequence({delay(0.1f), call([this] { startRelicTreasureGuide(); })}));
    post(Event::HookDropCardsDealt, dealt);
}

HexWidgetUI* ColletItemsPanel::dealCard(int index, bool isLast) {
    StageSlot* drop = m_drops[index];
    auto* card = HexWidgetUI::create();
    card->initWithSlot(kCardBack, 1, 1, drop);

    Widget* holder = m_holders[index];
    holder->removeAllChildren();
    holder->addChild(card);
    // Slot ids count from 1, so id 5 takes pointArr[4], which is {205, 556}. Ids such as 0 or 19
    // lie outside the table and get a place by holder index instead.
    holder->setPosition(drop->ID >= 1 && drop->ID <= std::ssize(pointArr) ? pointArr[drop->ID - 1]
                                                                          : defaultPlace(index));
    holder->setScale(0.01f);
    // Each card starts 5/60 of a second after the one before, so index 13 waits about 1.1 seconds.
    holder->runAction(
        sequence({delay(index * kDealSeconds), scaleTo(0.01f, 2), spawn({fadeIn(0.05f), scaleTo(0.05f, 0.8f)}),
                  scaleTo(1.f / 15, 1.1f), scaleTo(0.05f, 1), isLast ? call(CallbackAliveHook) : nullptr}));
    return card;
}

void ColletItemsPanel::startRelicTreasureGuide() {
    guides().startGuide(Guide::RelicTreasure);
    refreshRelicTreasureGuide();
}

void ColletItemsPanel::refreshRelicTreasureGuide() {
    // Checked here, so callers may refresh after any change to m_openCards without knowing whether
    // the guide is running.
    if (!guides().isRunning(Guide::RelicTreasure)) return;
    if (m_openCards.empty()) return post(Event::GuideNextStep);

    const Node* holder = m_openCards.front()->parent();
    guides().currentGuidingUI->setHandPoint(holder->position() + holder->size().center());
}

void ColletItemsPanel::CallbackClickOne(engine::Object* card) {
    // Nothing is erased when the card is not among this panel's open ones or was taken before.
    // Returning then keeps DropsCollected from being posted again for a repeated event.
    if (std::erase_if(m_openCards, [card](const auto& open) { return open.get() == card; }) == 0) return;
    refreshRelicTreasureGuide();
    if (!m_openCards.empty()) return;

    campaign().setGetItemList({});
    m_drops.clear();
    for (Widget* holder : m_holders) holder->removeAllChildren();
    m_findImage->setVisible(false);
    setBackgroundColor(engine::colors::Transparent);
    post(Event::DropsCollected);
}

void ColletItemsPanel::CallbackUnlockStar(int difficulty) {
    // A star still in flight gives way to the new one, so there is at most one at a time.
    if (m_flyingStar) m_flyingStar->removeFromParent();
    addChild(m_flyingStar = Widget::create());
    m_flyingStar->setPosition(engine::designSize().center());
    Skeleton* award = addSkeleton(m_flyingStar, "Worldmap_GetTheStars");
    award->play(0);

    const auto takeOff = [this, award] {
        addSkeleton(m_flyingStar, "Worldmap_GetTheStarsFlyAndFly")->play(0);
        award->setVisible(false);
    };
    // The clamp keeps the index inside the table: a difficulty of -1 flies to the first place,
    // {46, 232}.
    const Vec2 place = kStarPlaces[std::clamp(difficulty, 0, kDifficultyCount - 1)];
    m_flyingStar->runAction(sequence(
        {delay(2), call(takeOff), moveTo(0.75f, place), delay(0.25f), call([this] { CallbackGetStarFinish(); })}));
    onRelease([this] { CallbackGetStarFinish(); });
}

// A tap cuts the flight short.
void ColletItemsPanel::CallbackGetStarFinish() {
    // The timer and the tap handler both end up here. Whichever comes first clears m_flyingStar,
    // so the other returns at once and StarFlightFinished is posted a single time. The handler
    // stays set after the flight, and later taps stop here too.
    if (!m_flyingStar) return;

    std::exchange(m_flyingStar, nullptr)->removeFromParent();
    post(Event::StarFlightFinished);
}
