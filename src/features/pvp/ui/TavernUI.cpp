/*
 * Runs the tavern screen: a scrolling map with the player's figure and those of others on the
 * floor, plus the bars and buttons around it. Most work is started by events: a button sends a
 * request or opens a popup, and the module's answer comes back to one of the handlers bound in
 * observeEvents. The figures are kept in m_people under the user id as text, and updates go
 * through that table, so it has to match what stands on the map. The player's own entry is made
 * once and must stay, because own() is used without a null check.
 */
#include "features/pvp/ui/TavernUI.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PVPTavernConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Values.h"
#include "features/battle/sim/BattleModule.h"
#include "features/common/ui/AvatarBase.h"
#include "features/home/model/AvatarModule.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/home/model/avatarPosition.h"
#include "features/pvp/model/TavernModule.h"
#include "features/pvp/ui/BeBattledUI.h"
#include "features/pvp/ui/PVPTavernActUI.h"
#include "features/pvp/ui/RewardsUI.h"
#include "features/pvp/ui/TavernRank.h"
#include "features/pvp/ui/TavernRewardPanel.h"
#include "features/social/model/UserId.h"
#include "features/social/ui/OtherInfoUI.h"
#include "scene/SceneController.h"

namespace {

// The map's content stands this much higher than in its layout, and the map is as much taller, so that the player
// can scroll down to the floor's front.
constexpr float kMapRaise = 400;
constexpr float kMapWidth = 1920;
// One unit less than the 510 used for the column count, so that tiles of that width overlap
// slightly and leave no seam.
constexpr float kTileStep = 510 - 1;
// 1920 / 510 gives 3 whole tiles, and one more covers the remainder: the four columns start at 0,
// 509, 1018 and 1527.
constexpr int kTileColumns = static_cast<int>(kMapWidth) / 510 + 1;
constexpr int kTileRows = 7;
constexpr float kTilesTop = 846;
constexpr float kTallTilesTop = 1056;

constexpr int kBubbleZOrder = 1000;
constexpr Vec2 kBadgePlace{-15, 35};

}  // namespace

// The order matters: the layout comes before anything that looks up widgets, and the own figure
// with its table before a floor is requested, since the answer walks through that table.
TavernUI::TavernUI() {
    auto* grid = avatarPosition::getInstance();
    // Places handed out on an earlier visit are forgotten before new figures ask for theirs.
    grid->clearAllPoint();
    SceneController::getInstance()->setHomeInitModule(ModuleName::MODULE_TAVERN);
    observeEvents();
    grid->setTarvernRect();
    PVPTavernConfigManager::getInstance()->loadingConfig();

    addLayout("res/Module/Tavern/Tavern_1.ExportJson");
    buildMap();
    bindButtons();

    Widget* board = find("TavernMap/Background/board/nowFloor");
    board->setScaleX(1);
    board->setRotation(0);
    board->setPosition({11, -10});
    board->runAction(engine::actions::orbitFlip(0.1f, 0, -37));
    // The sign stays hidden until updateTavern knows which floor to write on it.
    board->setVisible(false);

    setShown("stillinPanel/beBeatedBtn", true);
    onClick("stillinPanel/beBeatedBtn", [this] { CallbackBeBeatedBtn(); });
    post(Event::HideBeingBattledNotice);

    find("TavernMap/rewardBtn")->removeAllChildren();
    checkRewardsTips();

    buildOwnFigure();
    m_taskPanel = TavernRewardPanel::create();
    addChild(m_taskPanel);
    // Handled by this very screen: it fills the energy bar for the first time.
    post(Event::EnergyChanged);
    // No row was chosen, so the module is asked with -1 in place of a floor index.
    enterFloorAction(nullptr);
    FunctionUnlockModule::getInstance()->enterTheUnlockUI(Feature::Tavern);
}

// The bubble is told to go while the screen still exists, then the observers are dropped. The
// tavern module ends together with the screen, so nothing may hold on to its floors or figures
// after this.
TavernUI::~TavernUI() {
    m_myNewAvatar = nullptr;
    m_enemyAvatar = nullptr;
    m_people = nullptr;
    CallbackcloseCandDo();
    stopObservingAll();
    TavernModule::destroyInstance();
}

void TavernUI::observeEvents() {
    observe(Event::ShowProfile, [this](auto* payload) { showOtherUserInfo(payload); });
    observe(Event::ShowTavernFloors, [this] { showFloorList(); });
    observe(Event::CloseTavernFloors, [this] { closeFloorList(); });
    observe(Event::EnterTavernFloor, [this](auto* payload) { enterFloorAction(payload); });
    observe(Event::TavernFloorEntered, [this] { updateTavern(); });
    observe(Event::RebuildOwnFigure, [this] { updateMyAvatar(); });
    observe(Event::FigureTapped, [this](auto* payload) { CallbackshowCandDo(payload); });
    observe(Event::CloseActionBubble, [this] { CallbackcloseCandDo(); });
    observe(Event::EnergyChanged, [this] { CallbackShowNewEnergy(); });
    observe(Event::HideBeingBattledNotice, [this] { CallbackbeBattledNotice(); });
    observe(Event::TavernFloorUpdated, [this](auto* payload) { CallbackUpdateForwardAvatar(payload); });
    observe(Event::ChallengeFiguresChanged, [this](auto* payload) { CallbackSetNewAvatar(payload); });
    observe(Event::CheckBountyBadge, [this] { checkRewardsTips(); });
    observe(Event::StartBountyFinishedGuide, [this] { startRewardFinishGuide(); });
    observe(Event::BrawlNotOpen, [this] { CallbackPVPTavernNotOpen(); });
}

// Raises the layout's content and lays the floor tiles. The children are moved before the tiles
// are added; otherwise the tiles, whose heights are already final, would be raised as well.
void TavernUI::buildMap() {
    m_map = find<ScrollView>("TavernMap");
    for (Widget* child : m_map->widgets()) child->setPositionY(child->positionY() + kMapRaise);
    m_map->setInnerSize({m_map->innerSize().width, m_map->innerSize().height + kMapRaise});
    onTap(m_map, [this](Widget* map) { CallbackmyselfMove(map); });

    const float top = isTallDisplay() ? kTallTilesTop : kTilesTop;
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < kTileColumns; ++column) {
            auto* tile = ImageView::create("Tarvern_floor.png");
            // Anchored at the top left corner, so a tile's position is where it starts and the
            // rows go down from the top: 846, 337, -172 and so on.
            tile->setAnchor({0, 1});
            tile->setPosition({kTileStep * column, top - kTileStep * row});
            m_map->addChild(tile, 0);
        }
    }
}

void TavernUI::bindButtons() {
    onClick("TavernMap/SelectFloorBtn", [this] { selectFloorAction(); });
    onClick("stillinPanel/selectFloorBtn", [this] { selectFloorAction(); });
    onClick("stillinPanel/avatarBtn", [this] { openAvatarSale(); });
    setShown("TavernMap/SociatyBtn", false);
    setShown("stillinPanel/sociatyBtn", false);

    onClick("TavernMap/exitBtn", [this] { CallbackExitTarvern(); });
    onClick("TavernMap/exitboardBtn", [this] { CallbackExitTarvern(); });
    onClick("stillinPanel/toHomeBtn", [this] { CallbackToHome(); });
    onClick("TavernMap/rewardBtn", [this] { CallbackShowReward(); });
    onClick("stillinPanel/rewardBtn", [this] { CallbackShowReward(); });
    onClick("TavernMap/pvpopenBtn", [this] { CallbackshowPVPTavernActUI(); });
    onClick("TavernMap/rankBtn", [this] { CallbackShowRank(); });
    onClick("stillinPanel/rankBtn", [this] { CallbackShowRank(); });
}

// The buttons play their sound as they are released (onClick).

void TavernUI::selectFloorAction() {
    // Just asks for the floors; the list opens when Event::ShowTavernFloors arrives.
    TavernModule::getInstance()->getFloorInfo();
}

void TavernUI::openAvatarSale() {
    goToModule(ModuleName::MODULE_AVATAR_SALE);
}

void TavernUI::CallbackBeBeatedBtn() {
    post(Event::ClearRevengeMark);
    openPopup(BeBattledUI::create());
}

void TavernUI::CallbackExitTarvern() {
    // The exit leaves the tavern in the module before changing the screen, while CallbackToHome
    // changes the screen alone.
    TavernModule::getInstance()->LeavePub();
    goToModule(ModuleName::MODULE_HOME_PAGE);
}

void TavernUI::CallbackToHome() {
    goToModule(ModuleName::MODULE_HOME_PAGE);
}

void TavernUI::CallbackshowPVPTavernActUI() {
    openPopup(PVPTavernActUI::create());
}

void TavernUI::CallbackShowRank() {
    openPopup(TavernRank::create());
}

void TavernUI::CallbackShowReward() {
    CallbackAwardBtn();
}

void TavernUI::CallbackAwardBtn() {
    openPopup(RewardsUI::create());
}

void TavernUI::startRewardFinishGuide() {
    BeginnerGuideModule::getInstance()->startGuide(Guide::BountyFinished);
}

void TavernUI::CallbackPVPTavernNotOpen() {
    alert(localized("tavernpvp_willopensoon"));
}

// Builds the player's figure from local data, in the same record form the factory takes for
// others, so that it stands on the map before any floor has answered.
void TavernUI::buildOwnFigure() {
    const auto* player = UserInfo::getInstance();
    json::Value record = AvatarLook::toJson(AvatarModule::getInstance()->getEquipAvatar());
    record["user_id"] = covertInt64ToString(player->getUserId());
    record["nick_name"] = player->getNickName();
    record["sex"] = player->getSex() ? 1 : 0;

    AvatarBase* figure = AvatarFactory::createAvatar(record);
    figure->setPosition(kOwnStart);
    m_map->addChild(figure);
    figure->scheduleUpdate();
    figure->showTalkPop();
    figure->showMyselfHilight(true);

    m_people = People::create();
    // From here on own() finds the figure; the handlers that use it rely on this entry.
    m_people->set(covertInt64ToString(player->getUserId()), figure);
}

AvatarBase* TavernUI::own() const {
    return shown(covertInt64ToString(UserInfo::getInstance()->getUserId()));
}

// Gives null for a player who has no figure on this floor.
AvatarBase* TavernUI::shown(const std::string& userId) const {
    return m_people->get<AvatarBase>(userId);
}

void TavernUI::showOtherUserInfo(engine::Object* button) {
    // The button's name is the player's id as text; a payload that is not a widget is ignored.
    const auto* widget = dynamic_cast<const Widget*>(button);
    if (!widget) return;
    openPopup(OtherInfoUI::create(converStringToInt64(widget->name())));
}

// A second list answer takes the first one's place: left up, the first would no longer close on a choice.
void TavernUI::showFloorList() {
    CallbackcloseCandDo();
    closeFloorList();
    m_floorList = TavernFloorList::create();
    openPopup(m_floorList);
}

void TavernUI::closeFloorList() {
    if (!m_floorList) return;
    closePopup(m_floorList);
    m_floorList = nullptr;
}

void TavernUI::enterFloorAction(engine::Object* button) {
    const auto* row = dynamic_cast<const Widget*>(button);
    // The row's tag is the floor's index counted from 0.
    TavernModule::getInstance()->enterTaven(row ? row->tag() : -1, false);
}

// Rebuilds the floor after entering it: the other figures are removed and made anew from the
// module's records, while the player's own figure keeps its place and takes over the new look.
void TavernUI::updateTavern() {
    auto* module = TavernModule::getInstance();
    // The module counts floors from 0 and the sign from 1, so index 2 reads 3. The saturating sum
    // keeps the largest value from overflowing.
    setVisible(setText("TavernMap/Background/board/nowFloor", saturatingAdd(module->getNowFloor(), 1)), true);

    const std::string mine = covertInt64ToString(UserInfo::getInstance()->getUserId());
    // The ids are collected first, since removeOther erases from the table and would upset a loop
    // running over it.
    std::vector<std::string> others;
    for (const auto& [userId, figure] : *m_people) {
        if (userId != mine) others.push_back(userId);
    }
    for (const auto& userId : others) removeOther(userId);

    const auto& enemies = BattleModule::getInstance()->getEnemyArray();
    for (const auto& record : module->getavatarArray()) {
        // The reference keeps the new figure alive through the loop. The one made from the
        // player's own record is never added to the map and is let go once its look has been
        // taken.
        const RefPtr<AvatarBase> figure = AvatarFactory::createAvatar(record);
        if (!figure) continue;
        const std::string userId = covertInt64ToString(figure->getUserId());
        figure->setPosition(avatarPosition::getInstance()->getNewPosition());
        if (std::ranges::find(enemies, userId) != enemies.end()) figure->beEnemy();
        figure->showTavernPVP();
        if (userId == mine) {
            own()->changeSkinWithAvatar(figure);
            continue;
        }
        figure->showThread();
        m_map->addChild(figure);
        figure->scheduleUpdate();
        figure->showTalkPop();
        m_people->set(userId, figure);
    }
}

void TavernUI::addOther(AvatarBase* figure, bool withStreak) {
    const std::string userId = covertInt64ToString(figure->getUserId());
    const auto& enemies = BattleModule::getInstance()->getEnemyArray();
    figure->setPosition(avatarPosition::getInstance()->getNewPosition());
    if (std::ranges::find(enemies, userId) != enemies.end()) figure->beEnemy();
    figure->showThread();
    m_map->addChild(figure);
    figure->scheduleUpdate();
    figure->showTalkPop();
    if (withStreak) figure->addContKillIcon();
    m_people->set(userId, figure);
}

// Takes a figure off both the map and the table. An id without a figure is ignored.
void TavernUI::removeOther(const std::string& userId) {
    AvatarBase* figure = shown(userId);
    if (!figure) return;
    // A bubble over this figure is closed first, while its node is still there; it would otherwise
    // be left hanging over an empty spot.
    if (m_bubble && m_bubble->getSyncNode() == figure->getShowBtn()) post(Event::CloseActionBubble);
    figure->removeFromParent();
    m_people->remove(userId);
}

void TavernUI::updateMyAvatar() {
    const auto look = AvatarModule::getInstance()->createSelfAvatar();
    AvatarBase* figure = own();
    // The figure itself stays and changes its avatar, so its place and its entry in the table are
    // kept.
    figure->changeAvatar(Avatar::create(look));
    figure->addContKillIcon();
}

void TavernUI::CallbackshowCandDo(engine::Object* button) {
    const auto* tapped = dynamic_cast<Widget*>(button);
    if (!tapped) return;
    const UserId userId = converStringToInt64(tapped->name());
    // A tap on one's own figure opens nothing.
    if (userId == ownUserId()) return;

    // The earlier bubble goes before the new one is made. The other way round, the new bubble
    // would hear the removal event too and vanish at once.
    CallbackcloseCandDo();
    auto* bubble = TavernCheckUserInfo::create(UserInfoType::Tavern);
    // Chat uses this id, while the bubble's other actions go by the sync node, so both have to be
    // set to the same player.
    bubble->m_targetUserId = userId;
    bubble->setPosition(TavernCheckUserInfo::kOffset);
    bubble->setSyncNode(const_cast<Widget*>(tapped));
    m_map->addChild(bubble, kBubbleZOrder);
    m_bubble = bubble;
}

// Answers Event::CloseActionBubble, so it must not post that event itself or it would call itself
// without end. It is harmless with no bubble open.
void TavernUI::CallbackcloseCandDo() {
    post(Event::RemoveActionBubble);
    m_bubble = nullptr;
}

void TavernUI::CallbackShowNewEnergy() {
    const auto* player = UserInfo::getInstance();
    const int total = player->getTotalEnergy();
    // Energy can exceed the total, but the bar stops at 100: 45 of 60 fills 75 percent, and 130 of
    // 100 fills the bar while the text still reads 130/100. A total of 0 gives an empty bar
    // instead of a division by zero.
    const int percent = total > 0 ? std::min(wholePercent<int>(player->getCurEnergy(), total), 100) : 0;
    setPercent("stillinPanel/energy/process", percent);
    setText("stillinPanel/energy/process/value", formatText("%d/%d", player->getCurEnergy(), total));
}

void TavernUI::CallbackbeBattledNotice() {
    setShown("stillinPanel/beBeatedBtn", false);
}

// Brings the floor in line with a pushed set of figures without rebuilding it. With A and B
// standing and B and C pushed, A leaves, B changes its look where it stands, and C is added.
void TavernUI::CallbackUpdateForwardAvatar(engine::Object* payload) {
    const auto* pushed = dynamic_cast<const People*>(payload);
    if (!pushed) return;

    const std::string mine = covertInt64ToString(UserInfo::getInstance()->getUserId());
    std::vector<std::string> gone;
    for (const auto& [userId, figure] : *m_people) {
        // The own figure is kept even when the push does not include it.
        if (userId != mine && !pushed->get(userId)) gone.push_back(userId);
    }
    for (const auto& userId : gone) removeOther(userId);

    for (const auto& [userId, object] : *pushed) {
        auto* figure = dynamic_cast<AvatarBase*>(object.get());
        if (!figure) continue;
        if (AvatarBase* standing = shown(userId)) {
            standing->changeSkinWithAvatar(figure);
            standing->addContKillIcon();
        } else {
            addOther(figure, true);
        }
    }
}

// Keeps the pushed figures for later: onEnterFinished gives their looks to the figures on the map
// and then drops them. Either key may be missing.
void TavernUI::CallbackSetNewAvatar(engine::Object* payload) {
    const auto* figures = dynamic_cast<const People*>(payload);
    if (!figures) return;
    if (auto* myself = figures->get<AvatarBase>("myself")) setMyNewAvatar(myself);
    if (auto* enemy = figures->get<AvatarBase>("enemy")) setEnemyAvatar(enemy);
}

void TavernUI::checkRewardsTips() {
    Widget* button = find("stillinPanel/rewardBtn");
    // The old badge goes first, so repeated checks do not pile up pictures.
    button->removeAllChildren();
    const auto* tips = TipsModule::getInstance();
    // An award ready to collect takes precedence over bounties still to do; with neither, the
    // button stays bare.
    const char* badge = tips->getValidPubAwards() ? "common_newTipsBackYellow.png"
                        : tips->getTodoPubTasks() ? "common_newTipsBack.png"
                                                  : nullptr;
    if (!badge) return;
    auto* image = ImageView::create(badge);
    image->setPosition(kBadgePlace);
    button->addChild(image);
}

void TavernUI::CallbackmyselfMove(Widget* map) {
    // Turns the touch into a point on the scrolled map. With the map at (0, 0) and its content at
    // (-200, -100), a touch at (300, 500) means (500, 600).
    Vec2 target = map->touch().location - m_map->innerPosition() - m_map->position();
    // Touches beyond the walking area are pulled to its edge, so the figure goes as near as it
    // may.
    target.x = std::clamp(target.x, 0.f, kWalkRight);
    target.y = std::clamp(target.y, kWalkBottom, kWalkTop);
    own()->walkToPosition(target);
}

// Copies a kept look onto the standing figure of the same player. Nothing happens if no look was
// kept or the player has no figure here.
void TavernUI::takeLook(AvatarBase* from) {
    if (!from) return;
    if (AvatarBase* standing = shown(covertInt64ToString(from->getUserId()))) {
        standing->changeSkinWithAvatar(from);
        standing->addContKillIcon();
    }
}

void TavernUI::onEnterFinished() {
    Screen::onEnterFinished();
    // Returns the map to where onExit left it; an offset with x at 0 is taken as nothing saved,
    // and the layout's position stays.
    if (s_mapOffset.x != 0) m_map->setInnerPosition(s_mapOffset);
    takeLook(m_myNewAvatar);
    // Cleared after use, so the same look is not applied again on the next entry.
    m_myNewAvatar = nullptr;
    takeLook(m_enemyAvatar);
    m_enemyAvatar = nullptr;
    // The panel is drawn from its current record first; the status event a moment later can then
    // play effects for what has changed since.
    m_taskPanel->reloadView();
    scheduleOnce("bounties", 0.1f, [this] { updateRewardsStatus(); });
}

// The task panel and the bounty board ask for their status again.
void TavernUI::updateRewardsStatus() {
    post(Event::BountyUpdated);
}

void TavernUI::onExitStarted() {
    Screen::onExitStarted();
    BeginnerGuideModule::getInstance()->postFinishStepNotification(Event::GuideInterrupt);
}

void TavernUI::onExit() {
    // The scroll position is read before the base class runs its own exit.
    s_mapOffset = m_map->innerPosition();
    Screen::onExit();
}
