/*
 * Runs the arena as a loop: a tap or a shake starts a search, up to three rivals are dealt as
 * cards, the player challenges one, and checkStatus decides after the battle what comes next.
 * Rivals and promotion state live in the SinglePVPModule singleton, while the screen keeps the
 * chosen slot, the refresh wish and its animations. Requests go to the module and observed events
 * lead back to the Callback methods. Much of the order on screen rests on matching delays, so the
 * timings of cards and panels have to be changed together.
 */
#include "features/pvp/ui/ArenaUI.h"

#include <algorithm>
#include <cmath>

#include "base/ArenaGrade.h"
#include "base/Format.h"
#include "base/Look.h"
#include "base/Numbers.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/scene/Acceleration.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/skeleton/Skeleton.h"
#include "features/common/ui/AvatarBase.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/pvp/ui/ArenaExchangeUI.h"
#include "features/pvp/ui/ArenaNotices.h"
#include "features/pvp/ui/ArenaRenaLayer.h"
#include "features/pvp/ui/ArenaThreeWin.h"
#include "features/pvp/ui/ArenaTopRankPanel.h"
#include "features/pvp/ui/PvpPortrait.h"
#include "features/social/ui/OtherInfoUI.h"
#include "scene/SceneController.h"

using namespace engine::actions;

namespace {

constexpr const char* kLayout = "res/Module/SinglePVPModule/SinglePVP_9.ExportJson";
constexpr const char* kCardLayout = "res/Module/SinglePVPModule/SinglePVP_10.ExportJson";
constexpr const char* kEffects[] = {"arena_shaking",   "arena_find",           "arena_nomatched",
                                    "arena_promotion", "arena_startPromotion", "arena_background"};
constexpr double kShakeThreshold = 300.0;  // a hundred times the magnitude, in g
constexpr Color3 kPromotionTint{255, 40, 0};
constexpr Color3 kWhite{255, 255, 255};
constexpr int kSetSize = 3;
constexpr Vec2 kSearchFigureAt{320, 495};
constexpr float kTallFlameScale = 1.1f;
constexpr Vec2 kCaptionAt{320, 680};
constexpr Vec2 kTallCaptionAt{320, 780};
constexpr Vec2 kCardStart{5, 190};
constexpr float kCardLandingY = 102;
constexpr float kTallCardLandingY = 22;
constexpr Vec2 kPortraitAt{57, 57};
constexpr float kPanelRestX = -318;
constexpr float kHeadAwayX = -642;
constexpr float kBottomAwayX = 643;
constexpr float kSlideDelay = 1.5833f;
constexpr float kHeroPanelDelay = 2.1667f;
constexpr float kResultIconScale = 3.0f;
constexpr float kUpgradeSeconds = 2.8333f;
constexpr float kCreditSeconds = 0.5f;
constexpr float kLightInterval = 1.0f / 60;
constexpr int kFullPercent = 100;
// Set on the tier picture in setUpWidgets; showSelfInfo finds the picture by it when the grade
// changes.
constexpr int kBadgeTag = 0;

// The card scales of the three heroes of the chosen rival.
constexpr float kHeroScales[kSetSize] = {0.9f, 0.75f, 0.75f};
constexpr float kTallHeroScales[kSetSize] = {1.1f, 0.85f, 0.85f};

struct GradePictures {
    std::string big;
    std::string small;
};

GradePictures picturesOf(ArenaGrade grade) {
    GradePictures pictures;
    getAreanRank(grade, pictures.big, pictures.small);
    return pictures;
}

GradePictures nextPicturesOf(ArenaGrade grade) {
    GradePictures pictures;
    getAreanNextRank(grade, pictures.big, pictures.small);
    return pictures;
}

SinglePVPModule& arena() {
    return *SinglePVPModule::getInstance();
}

// Refers to the module's own list, which a new search can change. A slot kept across an animation
// has to be checked against the size again before it is used.
const PVPUsers& rivals() {
    return arena().getMatchArenaGradePlayerList();
}

UserInfo& user() {
    return *UserInfo::getInstance();
}

std::string slotName(const char* base, int slot) {
    return formatText("%s%d", base, slot);
}

// Tells just Lost apart: NotFought would also give the win picture.
const char* resultIcon(BeatFlag flag) {
    return flag == BeatFlag::Lost ? "arena_iconFail.png" : "arena_iconWin.png";
}

}  // namespace

ArenaUI* ArenaUI::create() {
    return engine::make<ArenaUI>();
}

ArenaUI::ArenaUI() {
    observe(Event::ArenaRankingLoaded, [this] { CallbackShowTop20Rank(); });
    observe(Event::ArenaOpponentsChanged, [this] { CallbackShowingMatched(); });
    observe(Event::PrestigeAwardsLoaded, [this] { CallbackShowExchangeAward(); });
    observe(Event::PrestigeChanged, [this] { showSelfInfo(); });
    observe(Event::ArenaSearchAgain, [this] { CallbackcloseReturnRock(); });
    // The destructor walks the same table to unload, so an effect added to kEffects is covered at
    // both ends.
    for (const char* effect : kEffects) SoundController::getInstance()->preloadEffect(effect);
    SceneController::getInstance()->setHomeInitModule(ModuleName::MODULE_ARENA);

    setUpWidgets();
    unlocks().enterTheUnlockUI(Feature::Arena);
}

ArenaUI::~ArenaUI() {
    // Counterpart of the HideTabBar posted in onEnterFinished.
    post(Event::ShowTabBar);
    stopObservingAll();
    for (const char* effect : kEffects) SoundController::getInstance()->unloadEffect(effect);
}

void ArenaUI::setUpWidgets() {
    addLayout(kLayout);
    onTap("headInfo/Button_1631", [this] { CallbackHelpBtn(); });
    onTap("content/leftBtn", [this] { CallbackTop20Btn(); });
    onTap("content/rightBtn", [this] { CallbackExchangeBtn(); });
    onTap("title/CloseBtn", [this] { CallbackCloseBtn(); });
    onTap("title/Button_1913", [this] { CallbackReRock(); });
    onTap("ChallengePanel/bottom/changlleBtn", [this] { CallbackchallengeEnemy(); });
    onTap("ChallengePanel/head/eye", [this] { CallbackshowPlayerDetail(); });
    for (int slot = 0; slot < kSetSize; ++slot) {
        // The slot is captured by copy, so each selector keeps its own number after the loop has
        // moved on.
        onTap(slotName("ChallengePanel/bottom/lighting", slot), [this, slot] { CallbackchangePlayer(slot); });
    }

    m_searchFigure = Skeleton::create("TheArenaSearch_Friends");
    m_searchFigure->setPosition(kSearchFigureAt);
    find("content/backgroundpanel")->addChild(m_searchFigure);
    m_searchFigure->play("Animation1");

    auto* badge = ImageView::create("arean_rankBackground.png");
    auto* tier = ImageView::create();
    tier->setTag(kBadgeTag);
    badge->addChild(tier);
    find("headInfo/Rank")->addChild(badge);

    Widget* promotion = find("promotionFunc");
    m_caption = ImageView::create("arena_promotionText.png");
    promotion->addChild(m_caption);
    m_flame = Skeleton::create("PromotionOfFlame_Texiao");
    m_flame->setPosition(engine::designSize().center());
    if (isTallDisplay()) m_flame->setScaleY(kTallFlameScale);
    promotion->addChild(m_flame);

    // The starting state is set last, because showPromotionStatus needs the caption and the flame
    // created above.
    showPromotionStatus(false);
    hideChallengePanel();
    hideReRock();
    setUpCreditBar();
}

// The bar of the layout only lends its picture: a timer drawn beneath it fills from the left.
void ArenaUI::setUpCreditBar() {
    auto* bar = find<LoadingBar>("bottomPanel/process");
    bar->setPercent(kFullPercent);
    m_creditBar = engine::ProgressTimer::create(bar->frame());
    // The midpoint lies on the left edge and the change rate has no y part, so 40 percent shows
    // the left two fifths at full height.
    m_creditBar->setMidpoint({0, 0});
    m_creditBar->setChangeRate({1, 0});
    m_creditBar->setSize(bar->size());
    m_creditBar->setAnchor({0.5f, 0.5f});
    m_creditBar->setPosition({});  // the bar's middle
    bar->addChild(m_creditBar, -1);
    // Emptied, the layout's bar no longer covers the timer, which lies behind it at z order -1.
    bar->setPercent(0);

    m_barLight = Skeleton::create("PartnerToUpGrade_LiziTiao");
    m_creditBar->addChild(m_barLight);
    m_barLight->play();
    schedule("progressLight", kLightInterval, [this] { progressLight(); });
}

// Runs on a schedule and reads the timer's current percentage, so the light follows the tip of the
// bar while progressTo is moving it. At 40 percent of a width of 250 it stands at x 100. A parent
// that is no timer counts as full.
void ArenaUI::progressLight() {
    const auto* timer = dynamic_cast<engine::ProgressTimer*>(m_barLight->parent());
    const float fraction = timer ? timer->percentage() / kFullPercent : 1;
    const Size size = m_barLight->parent()->size();
    m_barLight->setPosition({size.width * fraction, size.height / 2});
}

void ArenaUI::onEnter() {
    Screen::onEnter();
    // Arms the search on every entry, also on the return from a battle, where onEnterFinished
    // takes it back.
    addMatchEvent();
}

void ArenaUI::onEnterFinished() {
    Screen::onEnterFinished();
    post(Event::HideTabBar);
    // std::exchange hands back the old value and clears the flag in one step, so this branch runs
    // once in the life of the screen. Later entries count as returns from a battle.
    if (std::exchange(m_firstEntry, false)) {
        showSelfInfo();
        return arena().getMAGPlayerRequest();
    }
    // Back from a battle.
    disarm();
    // Blocks another challenge while the result icon plays. When checkStatus then shows the rivals
    // again, changeShowingEnemyState sets the button anew from the chosen rival's flag.
    find("ChallengePanel/bottom/changlleBtn")->setTouchable(false);
    showSelfInfo();
    showPlayer();
}

void ArenaUI::addMatchEvent() {
    onTap("content", [this] { CallbackStartMatching(); });
    setAccelerometerEnabled(true);
}

// Tap and shake both lead to CallbackStartMatching, so they are switched off as a pair; otherwise
// a shake could start a second search during the first.
void ArenaUI::disarm() {
    find("content")->setTouchable(false);
    setAccelerometerEnabled(false);
}

void ArenaUI::onAcceleration(const engine::Acceleration& sample) {
    const double magnitude = std::sqrt(sample.x * sample.x + sample.y * sample.y + sample.z * sample.z);
    // A device at rest measures about 1 g, which gives 100. A sample of {2, 2, 1} has magnitude 3,
    // gives exactly 300 and already counts as a shake.
    if (100 * magnitude < kShakeThreshold) return;
    playSound("arena_shaking");
    CallbackStartMatching();
}

void ArenaUI::CallbackStartMatching() {
    for (int slot = 0; slot < kSetSize; ++slot) setVisible(slotName("content/bottom/mask/icontag", slot), false);
    Widget* cards = find("content/matchedList");
    cards->removeAllChildren();
    cards->setVisible(false);
    disarm();
    setVisible("content/searchHint", false);
    if (!m_searchFigure) return CallbackShowingMatched();

    m_searchFigure->play("Animation1_Copy1");
    // The request leaves about 3.33 s after the trigger: a third of a second for the first
    // animation, then three seconds for the searching one.
    runAction(sequence({delay(1.0f / 3), call([this] { CallbackPlayFindFriendSearch(); }), delay(3),
                        call([this] { CallbackFindFriendSearch(); })}));
}

void ArenaUI::CallbackShowingMatched() {
    // A refresh wish holds for one search. CallbackFindFriendSearch has read it by the time the
    // rivals of that search arrive.
    m_refresh = false;
    m_searchFigure->play("Animation1_Copy1_Copy1_Copy1");
    showPromotionStatus(arena().getPromotion());
    showSelfInfo();
    if (rivals().empty()) {
        playSound("arena_nomatched");
        // CallbackStartMatching switched the trigger off, so without this an empty result would
        // leave no way to search again.
        addMatchEvent();
        hideReRock();
        post(Event::TextTip, localized("noRockUserFind"));
        return;
    }

    playSound("arena_find");
    // Drops a CallbackClearEarth still waiting from an earlier result, which would cut into the
    // animation started above.
    m_searchFigure->stopAllActions();
    m_searchFigure->runAction(sequence({delay(2), call([this] { CallbackClearEarth(); })}));
    showReRock(false);
    setVisible("content/searchHint", false);
    Widget* cards = find("content/matchedList");
    cards->removeAllChildren();
    cards->setVisible(true);
    find("content")->setTouchable(false);

    // Deals three cards at most, and fewer when the list is shorter.
    for (int index = 0; index < kSetSize && index < std::ssize(rivals()); ++index) {
        const PVPUser& rival = *rivals()[static_cast<std::size_t>(index)];
        Widget* card = engine::ui::loadLayout(kCardLayout);
        card->setPosition(kCardStart);
        // Carries the slot to CallbackFadeToBottom, which fills the holder of the same number when
        // the card lands.
        card->setTag(index);
        card->setOpacity(0);
        card->setTintsChildren(true);
        // The z orders run 3, 2, 1, so the first card lies over the later ones where they overlap.
        cards->addChild(card, kSetSize - index);
        setText({card, "name"}, rival.getName());
        setImage(setVisible({card, "Rank"}, true), picturesOf(rival.getRank()).big);
        Widget* back = card->find("back");
        back->addChild(createPortrait(rival));
        back->children().back()->setPosition(back->size().center());
        flyIn(card, index);
    }

    // Has to come before the next two calls, which read the chosen slot.
    m_selected = 0;
    // Called here for the name, level and grade in the head, which showMatchedDetailInfo does not
    // fill. The quick hero slide it starts is stopped at once by showSelectPlayerHero(true), which
    // puts the longer entry in its place.
    SplitOutNextHero();
    showMatchedDetailInfo(true);
    setAccelerometerEnabled(false);
}

// All cards begin to fade at 1.75 s and reach the bottom at 2.25 s.
void ArenaUI::flyIn(Widget* card, int index) {
    // A float keeps the fractions below: as an int, i * 15 / 60 would be 0 for all three slots and
    // the cards would start together.
    const auto i = static_cast<float>(index);
    const float landingY = isTallDisplay() ? kTallCardLandingY : kCardLandingY;
    card->stopAllActions();
    // The two waits balance each other: card 0 waits 0 s and later 1.5 s, card 2 waits 0.5 s and
    // later 1 s. Landing places are 180 apart, at x -110, 70 and 250. The last step holds a
    // RefPtr, because CallbackFadeToBottom takes the card from its parent while the card's own
    // action is still running.
    card->runAction(sequence({
        delay(i * 15 / 60),
        spawn({sequence({moveTo(1.0f / 6, {5, 75 * i}), moveTo(1.0f / 12, {5, 95 * i})}), fadeIn(0.25f)}),
        delay((90 - 15 * i) / 60),
        call([this, card] { CallbackCellFadeOut(card); }),
        delay(0.25f),
        spawn({sequence({scaleTo(1.0f / 12, 1.5f), scaleTo(1.0f / 6, 1)}), moveTo(0.25f, {180 * i - 110, landingY})}),
        call([this, card = RefPtr<Widget>(card)] { CallbackFadeToBottom(card); }),
    }));
}

void ArenaUI::CallbackFadeToBottom(Widget* card) {
    const int slot = card->tag();
    card->removeFromParent();
    // More than two seconds have passed since the deal, so the list may have become shorter than
    // this slot.
    if (slot >= std::ssize(rivals())) return;

    Widget* holder = find(slotName("ChallengePanel/bottom/avatar", slot));
    // Emptied first, so that portraits do not pile up in the holder.
    holder->removeAllChildren();
    auto* portrait = createPortrait(*rivals()[static_cast<std::size_t>(slot)]);
    portrait->setPosition(kPortraitAt);
    holder->addChild(portrait);
    showResultIcon(slot);
}

// Does not check the slot itself; the caller must, as CallbackFadeToBottom does.
void ArenaUI::showResultIcon(int slot) {
    Widget* icon = find(slotName("ChallengePanel/bottom/mask/icontag", slot));
    switch (rivals()[static_cast<std::size_t>(slot)]->getBeatFlag()) {
        case BeatFlag::NotFought: setVisible(icon, false); break;
        case BeatFlag::Beaten: setImage(setVisible(icon, true), "arena_iconWin.png"); break;
        case BeatFlag::Lost: setImage(setVisible(icon, true), "arena_iconFail.png"); break;
    }
}

// Null stands for an empty list or a slot beyond its end, and callers then leave the display as it
// is or move on. The rival is looked up afresh on each call, so no pointer outlives a change of
// the list.
PVPUser* ArenaUI::selected() const {
    if (m_selected < 0 || m_selected >= std::ssize(rivals())) return nullptr;
    return rivals()[static_cast<std::size_t>(m_selected)];
}

// Changes the head and the button at once, but the heroes in passing: the panel leaves to the left
// in 0.25 s, jumps to x 640 beyond the right edge, gets its new pictures there through
// CallbackRefreshNowHero and slides back in 0.25 s.
void ArenaUI::SplitOutNextHero() {
    showSelectedEnemy();
    changeShowingEnemyState();
    reActivePlayerBtn(false);

    Widget* heroes = find("ChallengePanel/Panel_1843");
    heroes->stopAllActions();
    // A quick second choice can stop a slide midway, so the panel returns to its resting place
    // before the next one starts.
    heroes->setPositionX(kPanelRestX);
    const float y = heroes->positionY();
    heroes->runAction(sequence({moveTo(0.25f, {-960, y}), place({640, y}), call([this] { CallbackRefreshNowHero(); }),
                                moveTo(0.25f, {kPanelRestX, y})}));
}

void ArenaUI::showSelectedEnemy() {
    const PVPUser* rival = selected();
    if (!rival) return;
    setText("ChallengePanel/head/name", rival->getName());
    setUsable("ChallengePanel/head/eye", true);
    setText("ChallengePanel/head/userlevel", rival->getLevel());
    setText("ChallengePanel/head/Label_1648", rival->totalFighting(kSetSize));
    setImage("ChallengePanel/head/Rank", picturesOf(rival->getRank()).big);
}

void ArenaUI::changeShowingEnemyState() {
    const PVPUser* rival = selected();
    if (!rival) return;
    Widget* button = find("ChallengePanel/bottom/changlleBtn");
    // This icon lies under "content/bottom"; showResultIcon and showPlayer work on the icons of
    // the same name under "ChallengePanel/bottom".
    Widget* icon = find(slotName("content/bottom/mask/icontag", m_selected));
    // Beaten and Lost both count, so a rival can be challenged once, whatever the outcome.
    const bool fought = rival->getBeatFlag() != BeatFlag::NotFought;
    button->setEnabled(!fought);
    button->setTouchable(!fought);
    setGray(button, fought);
    setVisible(icon, fought);
    if (fought) setImage(icon, resultIcon(rival->getBeatFlag()));
}

void ArenaUI::reActivePlayerBtn(bool clear) {
    for (int slot = 0; slot < kSetSize; ++slot) {
        Widget* light = find(slotName("ChallengePanel/bottom/lighting", slot));
        light->setTag(slot);
        // The chosen slot takes no taps, so choosing it again does not restart the slide.
        light->setTouchable(slot != m_selected);
        light->setVisible(slot == m_selected);
        // Done for a new set of rivals; the holders fill again one by one as the cards land.
        if (clear) find(slotName("ChallengePanel/bottom/avatar", slot))->removeAllChildren();
    }
}

// A selector of an empty slot selects nothing.
void ArenaUI::CallbackchangePlayer(int index) {
    if (index >= std::ssize(rivals())) return;
    m_selected = index;
    SplitOutNextHero();
}

// With slide, for new rivals, the parts enter from outside the screen; without it, after a battle,
// just colours, button, heroes and lights are brought up to date where they stand.
void ArenaUI::showMatchedDetailInfo(bool slide) {
    Widget* panel = setVisible("ChallengePanel", true);
    const Color3 tint = arena().getPromotion() ? kPromotionTint : kWhite;
    Widget* bottom = panel->find("bottom");
    if (slide) {
        bottom->stopAllActions();
        bottom->setPositionX(kBottomAwayX);
        const float y = bottom->positionY();
        // Arrives after 1.5833 + 0.25 = 1.8333 s, ahead of the cards that land on it at 2.25 s.
        // The last 50 units take half as long as the 593 before them, which softens the stop.
        bottom->runAction(sequence({delay(kSlideDelay), moveTo(1.0f / 6, {50, y}), moveTo(1.0f / 12, {0, y})}));
    }
    setTint("ChallengePanel/head/background", tint);
    if (slide) {
        Widget* head = panel->find("head");
        head->stopAllActions();
        head->setPositionX(kHeadAwayX);
        head->runAction(sequence({delay(kSlideDelay), moveTo(1.0f / 6, {0, head->positionY()})}));
    }
    changeShowingEnemyState();
    setTint("content/bottom/background", tint);
    setTint("content/bottom/mask", tint);
    showSelectPlayerHero(slide);
    reActivePlayerBtn(slide);
}

void ArenaUI::showSelectPlayerHero(bool slide) {
    Widget* panel = find("ChallengePanel/Panel_1843");
    if (slide) {
        panel->stopAllActions();
        panel->setPositionX(640);
        const float y = panel->positionY();
        // Arrives at 2.5 s, after the cards have landed, and only then brings back the button for
        // another search.
        panel->runAction(sequence(
            {delay(kHeroPanelDelay), moveTo(1.0f / 3, {kPanelRestX, y}), call([this] { CallbackshowReRock(); })}));
    }
    const PVPUser* rival = selected();
    if (!rival) return;

    Widget* figureHolder = panel->find("avatar");
    // This also runs on every change of rival, so the figure of the previous one has to go first.
    figureHolder->removeAllChildren();
    if (rival->hasUserAvatar()) {
        // The factory may return null; the holder then stays empty.
        if (auto* figure = AvatarFactory::createAvatar(rival->getUserAvatar())) {
            figure->hideName();
            figure->setPosition({figureHolder->size().width / 2, 0});
            figureHolder->addChild(figure);
        }
    }

    const float* scales = isTallDisplay() ? kTallHeroScales : kHeroScales;
    const Heroes& heroes = rival->getHeroList();
    for (int i = 0; i < kSetSize; ++i) {
        // The widgets are named from 1, "hero1" to "hero3", while the hero list counts from 0.
        auto* card = find<ImageView>(slotName("hero", i + 1));
        card->setScale(scales[i]);
        // A rival with two heroes leaves the third card hidden. It is set visible again below when
        // a later rival has three.
        if (i >= std::ssize(heroes)) {
            card->setVisible(false);
            continue;
        }
        card->setVisible(true);
        card->setAnchor({0.5f, 0});
        const std::string& picture = HeroConfigManager::getInstance()->getIconImageByID(heroes[i]->m_id);
        setImage(card, formatText("res/CardImage/Card/%s", picture));
        // Mirrors the second card. The setScale above has just made the scale positive again, so a
        // refresh gives -0.75 each time instead of flipping back and forth.
        if (i == 1 && card->scaleX() > 1e-9) card->setScaleX(-card->scaleX());
        // Greyed for a beaten rival; after a lost battle the heroes keep their colours.
        setGray(card, rival->getBeatFlag() == BeatFlag::Beaten);
    }
}

void ArenaUI::CallbackshowReRock() {
    // The button stays hidden during a promotion, so the player cannot swap the rivals of the
    // series with it.
    if (!arena().getPromotion()) setUsable(setVisible("title/Button_1913", true), true);
}

void ArenaUI::hideReRock() {
    setUsable(setVisible("title/Button_1913", false), false);
}

// Whatever it is asked, it hides the button: the button comes back only once the hero panel has slid in.
void ArenaUI::showReRock(bool) {
    hideReRock();
}

// Hides the whole panel at the start; later CallbackReRock moves its parts away instead and leaves
// the panel itself visible.
void ArenaUI::hideChallengePanel() {
    setShown("ChallengePanel", false);
}

void ArenaUI::CallbackchallengeEnemy() {
    arena().getMAGPlayerDataRequest(m_selected);
}

void ArenaUI::CallbackshowPlayerDetail() {
    const PVPUser* rival = selected();
    if (!rival) return;
    openPopup(OtherInfoUI::create(rival->getUserId()));
}

// Stamps the result on the chosen slot: the icon fades in at three times its size, shrinks to
// normal and rests for a second. checkStatus follows after 1.5 s, or at once when no rival is
// chosen.
void ArenaUI::showPlayer() {
    const PVPUser* rival = selected();
    if (!rival) return checkStatus();

    Widget* icon = find(slotName("ChallengePanel/bottom/mask/icontag", m_selected));
    setImage(icon, resultIcon(rival->getBeatFlag()));
    setVisible(icon, true);
    icon->setOpacity(0);
    icon->setScale(kResultIconScale);
    icon->stopAllActions();
    icon->runAction(sequence({fadeIn(0.25f), scaleTo(0.25f, 1), delay(1), call([this] { checkStatus(); })}));
}

// The order of the branches matters. A running promotion is handled first: won, ended, or still
// going on. Outside one, a promotion about to start goes before the normal set, which has rivals
// left, was won completely, or ends in a new search.
void ArenaUI::checkStatus() {
    SinglePVPModule& module = arena();
    // Filled by bBeatAllPlayer and read after that call has returned true.
    bool allWon = false;
    if (module.getPromotion() && module.getGradeUpgrade()) {
        showUpgradeAnimation(user().getAreanGrade());
        // Cleared so that the next rivals appear without flame and tint, and the button for
        // another search can return.
        module.setPromotion(false);
    } else if (module.getPromotion() && module.getStopPromotion()) {
        module.setPromotion(false);
        openPopup(UpgradeFailUI::create());
        CallbackReRock();
        // CallbackReRock has just set the wish; it is withdrawn because the player did not ask for
        // other rivals.
        m_refresh = false;
    } else if (module.getPromotion()) {
        showMatchedDetailInfo(false);
    } else if (module.bStartPromotion()) {
        module.getMatchArenaGradePlayerRequest(false, true);
    } else if (!module.bBeatAllPlayer(allWon)) {
        showMatchedDetailInfo(false);
    } else if (allWon) {
        openPopup(ThreeWinLayout::create());
    } else {
        // This screen observes the event itself, so a set with a defeat ends on the same path as
        // the tap on ThreeWinLayout.
        post(Event::ArenaSearchAgain);
    }
}

void ArenaUI::showPromotionStatus(bool on) {
    if (!m_flame) return;
    if (on) {
        playSound("arena_startPromotion");
        m_flame->play(0);
        m_flame->setVisible(true);
        m_backgroundLoop = SoundController::getInstance()->playEffect("arena_background", true);
        m_caption->setPosition(isTallDisplay() ? kTallCaptionAt : kCaptionAt);
        m_caption->setVisible(true);
        return;
    }
    // kNoLoop means that no loop is playing, so repeated calls with false stop a loop once.
    if (m_backgroundLoop != kNoLoop) {
        SoundController::getInstance()->stopEffect(m_backgroundLoop);
        m_backgroundLoop = kNoLoop;
    }
    m_caption->setVisible(false);
    m_flame->setVisible(false);
}

// Brings the screen back to where a search can start: figure idle, panels away, hint shown, tap
// and shake armed. It marks the next search as a refresh, so a caller that does not want this has
// to clear m_refresh afterwards, not before.
void ArenaUI::CallbackReRock() {
    m_refresh = true;
    m_searchFigure->play("Animation1");
    m_flame->setVisible(false);
    m_caption->setVisible(false);
    hideReRock();
    setVisible("ChallengePanel", true);
    for (const char* part : {"ChallengePanel/head", "ChallengePanel/bottom", "ChallengePanel/Panel_1843"}) {
        Widget* widget = find(part);
        // The head leaves to the left, the bottom and the heroes to the right, each to the side it
        // came from.
        const float away = widget->name() == "head" ? kHeadAwayX : kBottomAwayX;
        // Besides a running slide this drops the CallbackshowReRock waiting at the end of the hero
        // panel's entry, which would show the button again.
        widget->stopAllActions();
        widget->runAction(moveTo(1.0f / 6, {away, widget->positionY()}));
    }
    setVisible("content/searchHint", true);
    addMatchEvent();
}

void ArenaUI::CallbackcloseReturnRock() {
    CallbackReRock();
    m_refresh = false;
}

void ArenaUI::showUpgradeAnimation(ArenaGrade grade) {
    playSound("arena_promotion");
    auto* layer = Screen::create();
    auto* cover = Layout::create(engine::designSize());
    // Touchable but without a handler: a tap on it does nothing, and the layer closes by its
    // timer.
    cover->setTouchable(true);
    layer->addChild(cover);

    auto* holder = Widget::create();
    holder->setPosition(engine::designSize().center());
    // Starts unseen and at double size, then lands within 0.25 s.
    holder->setOpacity(0);
    holder->setScale(2);
    holder->setTintsChildren(true);
    auto* effect = Skeleton::create("ThePubSpecificTask_Texiao");
    holder->addChild(effect);
    cover->addChild(holder);
    holder->runAction(sequence({spawn({scaleTo(0.25f, 1), fadeIn(0.25f)}),
                                call([effect = RefPtr(effect)] { CallbackplayArmature(effect); })}));
    openPopup(layer);
    // Played at once, and a second time by CallbackplayArmature when the holder has landed.
    effect->play("Animation1_Copy1");

    const GradePictures pictures = picturesOf(grade);
    effect->replaceDisplay("pingjiguge", pictures.big);
    effect->replaceDisplay("Layer30", pictures.small);

    // The layer lives in the scene, and may outlast the screen.
    layer->runAction(
        sequence({delay(kUpgradeSeconds), call([self = WeakPtr<ArenaUI>(this), layer = RefPtr<Screen>(layer)] {
                      // The weak pointer gives null once the screen is gone; the layer then just
                      // closes. With the screen alive, the search is reset as well.
                      if (ArenaUI* screen = self.get()) return screen->CallbackrmFromParent(layer);
                      closePopup(layer);
                  })}));
}

void ArenaUI::showSelfInfo() {
    const UserInfo& me = user();
    setText("headInfo/capability", me.getTotalFighing());
    const unsigned battles = me.getPlayArenaGradeTimes();
    // No battles yet reads as 100 percent, which also avoids a division by zero. The cast keeps
    // the fraction: 3 wins in 4 battles give 75, where whole numbers would give 0.
    const int rate =
        battles == 0 ? kFullPercent
                     : clampedWhole<int>(static_cast<double>(me.getPlayArenaGradeWinTimes()) / battles * kFullPercent);
    setText("headInfo/VP", formatText("%d%%", rate));
    setText("headInfo/reputation", std::to_string(static_cast<std::uint64_t>(me.getPrestige())));

    // Energy can exceed its total: 150 of 120 fills the bar to 100 while the text still reads
    // 150/120. A total of 0 gives an empty bar instead of a division by zero.
    const int energy = me.getTotalEnergy() > 0
                           ? clampedWhole<int>(std::min(1.0f, static_cast<float>(me.getCurEnergy()) /
                                                                  static_cast<float>(me.getTotalEnergy())) *
                                               kFullPercent)
                           : 0;
    setPercent("headInfo/exp", energy);
    OutlineLabel(setText("headInfo/exp/value", formatText("%d/%d", me.getCurEnergy(), me.getTotalEnergy())), {0, 0, 0},
                 1);

    const ArenaGrade grade = me.getAreanGrade();
    const GradePictures now = picturesOf(grade);
    const GradePictures next = nextPicturesOf(grade);
    setImage("bottomPanel/Rank_pre", now.big);
    setImage("bottomPanel/Rank_pre/innerRank", now.small);
    setImage("bottomPanel/Rank_after", next.big);
    setImage("bottomPanel/Rank_after/innerRank", next.small);

    // Two refreshes can follow closely, so the earlier run of the bar is stopped before the next
    // starts from wherever it stands. The credit serves directly as the percentage, with 100 as a
    // full bar.
    m_creditBar->stopAllActions();
    m_creditBar->runAction(progressTo(kCreditSeconds, static_cast<float>(me.getGradeCredit())));
    setText("bottomPanel/process/value", me.getGradeCredit());

    if (auto* tier = find("headInfo/Rank")->tryFindByTag<ImageView>(kBadgeTag)) setImage(tier, now.big);
    setImage("headInfo/Rank/innerRank", now.small);
}

void ArenaUI::CallbackHelpBtn() {
    openPopup(ArenaRenaLayer::create());
}

// Just sends the request; the panel opens in CallbackShowTop20Rank on ArenaRankingLoaded. The
// exchange button works the same way through PrestigeAwardsLoaded.
void ArenaUI::CallbackTop20Btn() {
    playClickSound();
    arena().getTopRankingListRequest();
}

void ArenaUI::CallbackExchangeBtn() {
    playClickSound();
    arena().getPrestigeAwardListRequest();
}

void ArenaUI::CallbackCloseBtn() {
    playClickSound();
    goToModule(ModuleName::MODULE_HOME_PAGE);
}

void ArenaUI::CallbackPlayFindFriendSearch() {
    m_searchFigure->play("Animation1_Copy1_Copy1");
}

void ArenaUI::CallbackFindFriendSearch() {
    // m_refresh is read now, at the end of the search animation, so it must not be cleared when
    // the search starts.
    arena().getMatchArenaGradePlayerRequest(m_refresh, false);
}

void ArenaUI::CallbackClearEarth() {
    m_searchFigure->play("Animation1_Copy2");
}

void ArenaUI::CallbackCellFadeOut(Widget* card) {
    // Fades the card's background alone; the portrait stays visible on its way to the bottom.
    card->find("background")->runAction(fadeOut(0.25f));
}

void ArenaUI::CallbackRefreshNowHero() {
    // Must pass false: a slide would stop all actions of the panel, and with them the sequence
    // that is making this call.
    showSelectPlayerHero(false);
}

void ArenaUI::CallbackplayArmature(Skeleton* effect) {
    effect->play("Animation1_Copy1");
}

void ArenaUI::CallbackrmFromParent(Screen* layer) {
    CallbackReRock();
    // Cleared after CallbackReRock, which sets it; the search after a promotion is not a refresh.
    m_refresh = false;
    closePopup(layer);
}

void ArenaUI::CallbackShowTop20Rank() {
    auto* panel = TopRankPanel::create();
    // Filled from the module's list before it opens, so the rows are in place when the pop-up is
    // handed over.
    panel->addRankList(arena().getTopRankList());
    openPopup(panel);
}

void ArenaUI::CallbackShowExchangeAward() {
    auto* panel = ExchangeUI::create();
    panel->addPrestigeAwardList(arena().getExchangeAward());
    openPopup(panel);
}
