/*
 * Runs the fishery screen: the shore with its seats and figures, the action bubble and the rod
 * bag. The constructor registers its observers first and then asks the model for awards, rod and
 * fishery state; the answers come back as events that redraw one part each. m_figures maps user
 * ids to figures, m_seatHolders maps seats to user ids and m_shields maps seats to shields, and
 * the three have to change together, which is the job of removeFigureOf() and seatFigure(). Taps
 * on seats and rods only send requests; the floor and bag change when the matching event arrives.
 */
#include "features/sidegames/ui/FishUI.h"

#include "base/Format.h"
#include "base/Text.h"
#include "base/TextColour.h"
#include "base/VNAnalyze.h"
#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "features/common/ui/AvatarBase.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/home/model/avatarPosition.h"
#include "features/pvp/ui/TavernCheckUserInfo.h"
#include "features/shop/ui/ShopItemFrame.h"
#include "features/sidegames/model/FishModule.h"
#include "features/sidegames/ui/FishAwardUI.h"
#include "features/social/ui/OtherInfoUI.h"
#include "scene/SceneController.h"
#include "toolkit/VNPageView.h"

using namespace engine::actions;

// Static so that it outlives the screen: contesting a seat saves the offset, and the next screen
// to finish entering takes it up.
Vec2 FishUI::s_savedScrollOffset;

namespace {

constexpr Size kSeatSize{195, 63};
constexpr float kSeatMargin = 100;  // from the left end of the floor
constexpr float kSeatFloorLift = 8;
constexpr float kBagPitch = 82;
constexpr int kBagColumns = 6;
constexpr float kBagSeconds = 0.2f;
constexpr int kCoverOpacity = 100;
// Alpha 0 is the cover's look while the bag is hidden; showItemBag() uses the same colour with
// kCoverOpacity.
constexpr Color4 kCover{8, 6, 20, 0};
constexpr int kBubbleZOrder = 1000;
constexpr Vec2 kBubblePlace{300, 50};
constexpr const char* kShield = "AvataFishing_Invincible";
constexpr int kGuideBagStep = 4;
constexpr int kGuideSeatStep = 7;

const char* titleOf(int fishery) {
    switch (static_cast<FisheryType>(fishery)) {
        case FisheryType::Vip: return "Fish_title_vip.png";
        case FisheryType::Super1: return "Fish_title_super1.png";
        case FisheryType::Super2: return "Fish_title_super2.png";
        case FisheryType::Super3: return "Fish_title_super3.png";
        default: return "Fish_title_normal.png";
    }
}

FishModule& fishing() {
    return *FishModule::getInstance();
}

bool isPlainFishery() {
    return !isSuperFishery(fishing().m_fgIdx);
}

std::uint64_t ownId() {
    return static_cast<std::uint64_t>(UserInfo::getInstance()->getUserId());
}

int depthOf(float y) {
    // Figures higher up the floor are farther away and get a lower order: y 0 gives 180, y 100
    // gives 155. Up to y 719 the result stays above 0, the order of the shields.
    return 200 - static_cast<int>(y / 4 + 20);
}

int luck() {
    // The ranges made from this with % rely on a non-negative number.
    return engine::random::next();
}

}  // namespace

FishUI::FishUI() {
    SceneController::getInstance()->setHomeInitModule(ModuleName::MODULE_FISH);
    observe(Event::FisheryLoaded, [this] { reloadFishery(); });
    observe(Event::FishingRodLoaded, [this] { reloadFishingItem(); });
    observe(Event::FishingRodEquipped, [this] { equipFishingItemDone(); });
    observe(Event::FishingSeatChanged, [this](engine::Object* change) { reloadFishingPosition(change); });
    observe(Event::FishingStopped, [this](engine::Object* pos) { stopFishingCall(payloadInt(pos, -1)); });
    observe(Event::FishingAwardArrived, [this](engine::Object* answer) { showFishAward(payloadText(answer)); });
    observe(Event::ContestFishingSeat,
            [this](engine::Object* button) { grabSeatByAvatarBtn(payloadAs<Widget>(button)); });
    observe(Event::FigureTapped, [this](engine::Object* button) { showAvatarButton(payloadAs<Widget>(button)); });
    observe(Event::CloseActionBubble, [this] { closeAvatarButton(); });
    observe(Event::ShowProfile, [this](engine::Object* button) { showOtherUserInfo(payloadAs<Widget>(button)); });
    observe(Event::LockFisheryScroll, [this] { scrollDisable(); });
    observe(Event::UnlockFisheryScroll, [this] { scrollEnalbe(); });
    TipsModule::getInstance()->clearHasFishingAward();
    avatarPosition::getInstance()->setFishRect();

    addLayout("res/Module/FishUI/FishUI.ExportJson");
    m_scroll = find<ScrollView>("ScrollView");
    m_floor = find("floor");
    setTint("itemLabel", TextColour::getColour(TextColour::GREEN));
    onTap(m_floor, [this](Widget* floor) { leaveSeat(floor); });
    onClick("changeButton", [this] { showChangeFisheryView(); });
    onClick("backButton", [] {
        post(Event::RemoveActionBubble);
        goToModule(ModuleName::MODULE_HOME_PAGE);
    });
    onClick("npcButton", [this] { toShop(); });
    onClick("feedBtn", [this] { toFeedHero(); });
    onClick("fishingItemButton", [this] { showItemBag(); });
    onClick("coverView", [this] { hideItemBag(); });
    onTap("leftButton", [this] { prevPage(); });
    onTap("rightButton", [this] { nextPage(); });

    auto* cover = find<Layout>("coverView");
    cover->setBackgroundColor(kCover);
    // While the bag is hidden the cover must let taps through to the shore. Its touchable state
    // also serves as the flag for an open bag.
    cover->setTouchable(false);
    Widget* bag = find("bagPanel");
    // Parked a full height below its open place, from where showItemBag() slides it up.
    bag->setPosition({0, -bag->size().height});

    setImage("titleImage", titleOf(fishing().m_fgIdx));
    buildSeats();

    // Asked for only after the observers above are in place, so that no answer can arrive unheard.
    fishing().getFishingAward();
    fishing().getFishingItem();
    fishing().getFisheryState();

    reloadEquipBag();
    if (isPlainFishery()) unlocks().enterTheUnlockUI(Feature::Fishing);
}

FishUI::~FishUI() {
    // The observers and scheduled calls capture this, so they have to go before the members do.
    stopObservingAll();
    unscheduleAll();
}

void FishUI::onEnterFinished() {
    m_scroll->setInnerPosition(s_savedScrollOffset);
    // Used once: a later visit that follows no contest starts at the origin.
    s_savedScrollOffset = {};
}

void FishUI::onExitStarted() {
    post(Event::GuideInterrupt);
}

void FishUI::buildSeats() {
    const float width = m_floor->size().width;
    // Spreads the seats evenly between a left margin of 100 and a right margin of 10. The first
    // centre is at 100 + 97.5 = 197.5, and the last seat's right edge ends at width - 10.
    const float step = (width - kSeatMargin - 10 - kSeatSize.width) / (kSeats - 1);
    for (int i = 0; i < kSeats; ++i) {
        auto* seat = Button::create("Fish_fishPosition.png", "Fish_fishPosition_press.png");
        // The tag and the captured i are both the seat's index, which is also its place in
        // m_seatButtons and in the model's seat list.
        seat->setTag(i);
        seat->setName(formatText("seat%d", i));
        seat->setPosition({kSeatSize.width / 2 + kSeatMargin + i * step, kSeatSize.height / 2 + kSeatFloorLift});
        onTap(seat, [this, i] { grabFishingSeat(i); });
        m_floor->addChild(seat);
        m_seatButtons.push_back(seat);

        auto* bucket = ImageView::create("Fish_bucket.png");
        bucket->setPosition({seat->positionX() + 60, m_floor->positionY() + 35});
        // Added to the scroll view above the floor, not to the floor itself, so the buckets cover
        // the figures standing behind them.
        m_scroll->addChild(bucket, m_floor->zOrder() + 1);
    }
}

// Figures

Vec2 FishUI::randomFloorPoint() const {
    const auto width = static_cast<int>(m_floor->size().width);
    const auto height = static_cast<int>(m_floor->size().height);
    // A floor 1000 wide gives x from 200 to 799. The max() keeps the divisor at 1 or more when the
    // floor is 400 wide or less, where x is then 200.
    float x = static_cast<float>(200 + luck() % std::max(width - 400, 1));
    const auto y = static_cast<float>(70 + luck() % std::max(height - 70, 1));
    // The hut stands there.
    if (y > 120 && x >= 381 && x <= 510) x = 380;
    // Above y 120 a point is pushed to the nearer side: x 450 becomes 380 and x 520 becomes 540.
    // The bounds leave no gap because x is a whole number here.
    if (y > 120 && x >= 511 && x <= 539) x = 540;
    return Vec2{x, y};
}

void FishUI::placeFigure(AvatarBase* figure, Vec2 point) {
    figure->setPosition(point);
    m_floor->addChild(figure, depthOf(point.y));
    // A second figure for the same user would take over this entry and leave the first on the
    // floor with nothing to remove it by. That is why reloadFishingPosition() removes the new
    // holder's old figure beforehand.
    m_figures[figure->getUserId()] = figure;
}

AvatarBase* FishUI::seatFigure(int pos, const FishingPosition& seat) {
    auto* figure = AvatarFactory::createAvatar(seat.m_avatar);
    // A record that yields no figure leaves the seat without a holder entry or a shield.
    if (!figure) return nullptr;
    figure->scheduleUpdate();
    figure->changeFacePosition(true);
    figure->ChangeToFish();
    // pos indexes the buttons unchecked, so callers have to keep it in range, as both do.
    placeFigure(figure, m_seatButtons[pos]->position());
    m_seatHolders[pos] = figure->getUserId();
    showShield(pos, seat);
    return figure;
}

void FishUI::showShield(int pos, const FishingPosition& seat) {
    // Clears the old shield even when the new holder has no immunity, and keeps m_shields from
    // losing track of one still on the floor.
    removeShield(pos);
    if (seat.m_immuneTime == 0) return;

    auto* shield = Skeleton::create(kShield);
    shield->setName("shield");
    shield->setPosition(m_seatButtons[pos]->position());
    shield->play(0);
    m_floor->addChild(shield, 0);
    m_shields[pos] = shield;
    // The timer runs on the shield itself, so a shield removed early takes its timer along and
    // cannot later remove its successor at the same seat.
    shield->runAction(
        sequence({delay(static_cast<float>(seat.m_immuneTime)), call([this, pos] { removeShield(pos); })}));
}

void FishUI::removeShield(int pos) {
    const auto shield = m_shields.find(pos);
    if (shield == m_shields.end()) return;
    // This reference keeps the node alive through the erase and the removal. It matters most when
    // the shield's own timer makes the call, since the node is then in the middle of running its
    // action.
    const RefPtr<Node> gone = shield->second;
    m_shields.erase(shield);
    gone->stopAllActions();
    gone->removeFromParent();
}

// The id is taken by value on purpose: callers pass the key or value of a map entry that is erased
// in here, and a reference to it would dangle.
void FishUI::removeFigureOf(std::uint64_t userId) {
    const auto figure = m_figures.find(userId);
    if (figure == m_figures.end()) return;
    // The bubble must not outlive the figure that it follows.
    if (auto* bubble = m_userBubble.get(); bubble && bubble->getSyncNode() == figure->second->getShowBtn()) {
        post(Event::RemoveActionBubble);
        m_userBubble = nullptr;
    }
    const RefPtr<AvatarBase> gone = figure->second;
    m_figures.erase(figure);
    gone->removeFromParent();
    // Frees the user's seats along with the figure. removeShield() touches m_shields only, so it
    // does not disturb the map being walked.
    std::erase_if(m_seatHolders, [&](const auto& seat) {
        if (seat.second != userId) return false;
        removeShield(seat.first);
        return true;
    });
}

void FishUI::clearFloor() {
    while (!m_figures.empty()) removeFigureOf(m_figures.begin()->first);
    while (!m_shields.empty()) removeShield(m_shields.begin()->first);
}

void FishUI::reloadFishery() {
    // The floor is rebuilt from the model's lists, not compared with them, so everything old has
    // to go first.
    clearFloor();
    for (const auto& record : fishing().onlookers()) {
        auto* figure = AvatarFactory::createAvatar(record);
        if (!figure) continue;
        figure->changeFacePosition((luck() & 1) != 0);
        figure->scheduleUpdate();
        const bool mine = figure->getUserId() == ownId();
        // The player's own figure is put in a narrower area, x 200 to 599 and y 70 to 219, while
        // the others spread over the whole floor.
        placeFigure(figure, mine ? Vec2(static_cast<float>(200 + luck() % 400), static_cast<float>(70 + luck() % 150))
                                 : randomFloorPoint());
    }
    const auto& seats = fishing().seats();
    // Seat i of the list stands at seat button i, and there are only so many buttons.
    for (int pos = 0; pos < std::min(std::ssize(seats), std::ssize(m_seatButtons)); ++pos) {
        // Figures sit at their seat's button, so a taken seat needs no floor point of its own.
        if (!seats[pos]->m_isEmpty) seatFigure(pos, *seats[pos]);
    }
    guideTheFirstVisit();
}

void FishUI::guideTheFirstVisit() {
    auto& guide = guides();
    if (!isPlainFishery()) {
        guide.startGuide(Guide::FishingContest);
        return;
    }
    guide.startGuide(Guide::Fishing);
    // startGuide() need not have started anything, for instance when another guide applies, so the
    // step is moved only while this one runs.
    if (!guide.isRunning(Guide::Fishing)) return;
    if (fishing().fishingItem()) {
        // The steps already done are skipped: with a rod equipped the guide goes to the seats,
        // with one merely in the bag it goes to the bag. With neither it stays where it is.
        guide.currentGuidingUI->setNowStepAndShow(kGuideSeatStep);
    } else if (!EquipmentsBagModule::getInstance()->getFishingRod().empty()) {
        guide.currentGuidingUI->setNowStepAndShow(kGuideBagStep);
    }
}

void FishUI::reloadFishingPosition(engine::Object* change) {
    const auto* dictionary = payloadAs<engine::Dictionary>(change);
    if (!dictionary) return;
    const int pos = payloadInt(dictionary->get("pos"), -1);
    const auto* seat = dictionary->get<FishingPosition>("newFishingPosition");
    // A missing position reads as -1 and is dropped here together with those beyond the last
    // button.
    if (!seat || pos < 0 || pos >= std::ssize(m_seatButtons)) return;

    // Whoever sat there, and wherever the new holder stood, is gone from the floor.
    if (const auto held = m_seatHolders.find(pos); held != m_seatHolders.end()) removeFigureOf(held->second);
    // Needed as well for a seat that had a shield but no recorded holder.
    removeShield(pos);
    if (seat->m_isEmpty) return;
    // The new holder may still stand on the shore as an onlooker or sit at another seat.
    removeFigureOf(seat->m_userId);
    seatFigure(pos, *seat);
}

void FishUI::stopFishingCall(int pos) {
    removeShield(pos);
    // Only the link to the seat is dropped; the figure stays in m_figures as an onlooker. A later
    // change of this seat therefore finds no holder here and does not take the player's figure
    // away.
    m_seatHolders.erase(pos);
    const auto figure = m_figures.find(ownId());
    if (figure == m_figures.end()) return;
    AvatarBase* mine = figure->second.get();
    const Vec2 from = mine->position();
    // Walks up to 30 to either side and 40 to 99 up, which brings the figure clear of the seat.
    mine->walkToPosition(
        {from.x + static_cast<float>(luck() % 60 - 30), from.y + static_cast<float>(luck() % 60 + 40)});
}

// Seats

void FishUI::grabFishingSeat(int pos) {
    const FishingPosition* seat = fishing().seatAt(pos);
    // A tap on the player's own seat does nothing; leaving is done by tapping the floor.
    if (!seat || (!seat->m_isEmpty && seat->m_userId == ownId())) return;
    playSound("sound_button");

    if (seat->m_isEmpty) {
        if (!fishing().fishingItem()) {
            alert(localized("Fish_grabAlert"));
            return;
        }
        if (guides().isRunning(Guide::Fishing)) post(Event::GuideFishingSeatTaken);
        // The same request serves a free seat and a contested one; here it needs an equipped rod.
        fishing().grabFishingSeat(pos);
    } else if (isPlainFishery()) {
        alert(localized("Fish_notEmptyAlert"));
    } else {
        // Taken seats can be contested in the super fisheries alone, and only after the player
        // confirms.
        confirm(
            localized("Fish_battleAlert"), [this, pos] { contest(pos); }, VNAlertButtonType::Ok);
    }
}

void FishUI::contest(int pos) {
    if (guides().isRunning(Guide::FishingContest)) post(Event::GuideFishingSeatTaken);
    fishing().grabFishingSeat(pos);
    // Kept for onEnterFinished(), so that the screen built after the battle shows the same stretch
    // of shore.
    s_savedScrollOffset = m_scroll->innerPosition();
}

void FishUI::grabSeatByAvatarBtn(Widget* button) {
    if (!button) return;
    // The button's name carries the user id. The seat is looked up at the moment of the tap, and
    // -1 means that this user no longer holds one.
    const int pos = fishing().seatOf(converStringToInt64(button->name()));
    if (pos < 0) return;
    fishing().grabFishingSeat(pos);
    s_savedScrollOffset = m_scroll->innerPosition();
}

void FishUI::leaveSeat(Widget* floor) {
    // While the player is fishing, a tap on the floor offers to stop and does not walk the figure.
    if (UserInfo::getInstance()->getFgIdx() != 0) {
        confirm(localized("Fish_stopAlert"), [] { fishing().stopFishing(); });
        return;
    }
    Vec2 target = floor->toLocal(floor->touch().location);
    // Keeps the figure from walking below y 30.
    target.y = std::max(target.y, 30.f);
    if (const auto mine = m_figures.find(ownId()); mine != m_figures.end()) mine->second->walkToPosition(target);
}

// The action bubble

void FishUI::showAvatarButton(Widget* button) {
    if (!button || converStringToInt64(button->name()) == ownId()) return;
    // At most one bubble is shown, so the last one goes before the new one is made.
    closeAvatarButton();

    const std::uint64_t userId = converStringToInt64(button->name());
    // In the plain fisheries seats cannot be contested, so even a seat holder gets the onlooker's
    // bubble there.
    const bool holdsSeat = !isPlainFishery() && fishing().seatOf(userId) >= 0;
    auto* bubble =
        TavernCheckUserInfo::create(holdsSeat ? UserInfoType::FishingSeatHolder : UserInfoType::FishingOnlooker);
    bubble->m_targetUserId = userId;
    bubble->setPosition(kBubblePlace);
    // Besides making the bubble follow the figure, this link is how removeFigureOf() tells whose
    // bubble it is.
    bubble->setSyncNode(button);
    m_floor->addChild(bubble, kBubbleZOrder);
    m_userBubble = bubble;
}

void FishUI::closeAvatarButton() {
    post(Event::RemoveActionBubble);
    m_userBubble = nullptr;
}

void FishUI::showOtherUserInfo(Widget* button) {
    if (button) openPopup(OtherInfoUI::create(converStringToInt64(button->name())));
}

// The view takes the size of the whole shore, so that nothing is left to scroll and the shore stays where it was.
void FishUI::scrollDisable() {
    // The scroll offset moves into the view's position: an inner x of -300 becomes a view x of
    // -300 with an inner x of 0. It has to be read before the last line clears it.
    m_scroll->setPosition({m_scroll->innerPosition().x, m_scroll->positionY()});
    m_scroll->setSize(m_scroll->innerSize());
    m_scroll->setInnerPosition({0, 0});
}

void FishUI::scrollEnalbe() {
    // Reverses scrollDisable(): a view x of -300 goes back to being the inner offset. It is saved
    // first because the view's position is reset at the end.
    const float x = m_scroll->positionX();
    m_scroll->setSize({size().width, m_scroll->size().height});
    m_scroll->setInnerPosition({x, 0});
    m_scroll->setPosition({0, m_scroll->positionY()});
}

// Buttons

void FishUI::showChangeFisheryView() {
    post(Event::RemoveActionBubble);
    fishing().getFisheryInfos();
}

void FishUI::toShop() {
    // Going to the shop is part of the guide at step 0, yet leaving this screen posts
    // GuideInterrupt from onExitStarted(). This keeps that one interruption from ending the guide.
    if (guides().stepOf(Guide::Fishing) == 0) guides().ignoreNextInterruption();
    post(Event::RemoveActionBubble);
    goToModule(ModuleName::MODULE_STORE_NORMAL);
}

void FishUI::toFeedHero() {
    if (!unlocks().functionEnable(Feature::HeroFeeding)) {
        unlocks().showFunctionDisableAlert(Feature::HeroFeeding);
        return;
    }
    goToModule(ModuleName::MODULE_FEED_HERO);
    VNAnalyze::event("feed_btn");
}

// The rod

void FishUI::reloadFishingItem() {
    Widget* button = find("fishingItemButton");
    // The previous rod's picture would otherwise stay beneath the new one.
    button->removeAllChildren();
    const PropMes* rod = fishing().fishingItem();
    auto* picture = ImageView::create(rod ? EquipmentsConfigManager::getInstance()->getIconNameByID(rod->getId())
                                          : std::string("Fish_noFishingItem.png"));
    picture->setPosition({0, 0});  // from the frame's middle
    button->addChild(picture);
    if (rod) setText("itemLabel", localized("Fish_itemTime", FishModule::rodTimeLeft(*rod)));
}

void FishUI::equipFishingItemDone() {
    playSound("sound_equip");
    reloadFishingItem();
    // Fetches the rods anew, as equipping one may have changed what the bag holds.
    reloadEquipBag();
    post(Event::GuideFishingRodEquipped);
}

void FishUI::showFishAward(const std::string& answer) {
    auto* bill = FishAwardUI::create();
    // showWithJson() opens the window itself and leaves it closed when the text cannot be read.
    bill->showWithJson(answer);
}

// The rod bag

void FishUI::showItemBag() {
    auto* cover = find<Layout>("coverView");
    // Already open, so the slide and its events are not repeated.
    if (cover->isTouchable()) return;
    cover->setBackgroundColor({kCover.r, kCover.g, kCover.b, kCoverOpacity});
    cover->setTouchable(true);
    find("bagPanel")->runAction(easeOut(moveTo(kBagSeconds, {0, 0}), 2));
    post(Event::SlideBottomBarOut);
    post(Event::GuideFishingBagOpened);
}

void FishUI::hideItemBag() {
    auto* cover = find<Layout>("coverView");
    cover->setBackgroundColor(kCover);
    cover->setTouchable(false);
    Widget* bag = find("bagPanel");
    bag->runAction(easeOut(moveTo(kBagSeconds, {0, -bag->size().height}), 2));
    post(Event::SlideBottomBarIn);
    if (!guides().isRunning(Guide::Fishing)) return;
    if (fishing().fishingItem()) {
        // The guide moves on only if a rod was equipped. If the bag was closed without that and
        // still has rods, the guide goes back to the step that opens it.
        post(Event::GuideFishingBagClosed);
    } else if (!m_rods.empty()) {
        guides().currentGuidingUI->setNowStepAndShow(kGuideBagStep);
    }
}

void FishUI::reloadEquipBag() {
    Widget* bag = find("bagPanel");
    if (m_bagPages) m_bagPages->removeFromParent();
    // This snapshot is what the frames' tags index, so the list and the pages have to be rebuilt
    // together.
    m_rods = EquipmentsBagModule::getInstance()->getFishingRod();
    m_curPage = 0;
    m_bagPages = VNPageView::create(bag->size());
    m_bagPages->setName("rodPages");
    m_bagPages->onPageTurned([this](int) { pageViewChanged(); });
    bag->addChild(m_bagPages.get(), 1);
    bag->setTouchable(false);

    // Rounds up: rods that exactly fill a page need one page, and one rod more needs two. An empty
    // bag still gets a page of empty frames.
    m_pageCount = m_rods.empty() ? 1 : (static_cast<int>(m_rods.size()) - 1) / m_itemsPerPage + 1;
    const Size pageSize = bag->size();
    // Six columns span five pitches, 5 * 82 = 410, centred on the page. The first row lies one
    // pitch above the middle, so three rows are centred too.
    const float x0 = (pageSize.width - 5 * kBagPitch) / 2;
    const float y0 = pageSize.height / 2 + kBagPitch;
    for (int page = 0; page < m_pageCount; ++page) {
        auto* sheet = Layout::create(pageSize);
        for (int slot = 0; slot < m_itemsPerPage; ++slot) {
            const int index = page * m_itemsPerPage + slot;
            auto* frame = ShopItemFrame::create();
            // Slot 7 lands in column 1 of the second row.
            frame->setPosition({x0 + static_cast<float>(slot % kBagColumns) * kBagPitch,
                                y0 - static_cast<float>(slot / kBagColumns) * kBagPitch});
            const bool holds = index < std::ssize(m_rods);
            // An empty frame carries -1, which itemPressed() turns away.
            frame->setTag(holds ? index : -1);
            frame->setName(formatText("rod%d", holds ? index : -1));
            if (holds) frame->setIconImage(m_rods[index].get());
            frame->onPress([](Widget* pressed) { pressed->runAction(scaleTo(0.08f, 1.1f)); });
            frame->onCancel([](Widget* cancelled) { cancelled->runAction(scaleTo(0.08f, 1)); });
            onTap(frame, [this](Widget* released) { itemPressed(released); });
            sheet->addChild(frame);
        }
        m_bagPages->addPage(sheet);
    }
    pageViewChanged();
}

void FishUI::pageViewChanged() {
    // The page is read back from the view, so swipes and the arrow buttons end up with the same
    // number.
    m_curPage = m_bagPages->getPage();
    setUsable("leftButton", m_curPage > 0);
    setUsable("rightButton", m_curPage < m_pageCount - 1);
}

void FishUI::prevPage() {
    if (m_curPage <= 0) return;
    // The number is stepped before the scroll ends, so a quick second tap counts from the new page
    // and the check above still stops it at the end.
    m_bagPages->scrollToPage(--m_curPage);
    playSound("sound_leftSlide");
}

void FishUI::nextPage() {
    if (m_curPage >= m_pageCount - 1) return;
    m_bagPages->scrollToPage(++m_curPage);
    playSound("sound_rightSlide");
}

void FishUI::itemPressed(Widget* frame) {
    frame->runAction(scaleTo(0.08f, 1.05f));
    const int index = frame->tag();
    // The frame has already sprung back by now, so an empty one still reacts to the tap but sends
    // nothing.
    if (index < 0 || index >= std::ssize(m_rods)) return;
    playSound("sound_button");
    // Nothing is redrawn here; equipFishingItemDone() does that when FishingRodEquipped arrives.
    fishing().useFishingItem(m_rods[index].get());
}
