/*
 * Builds the mission screen of one dungeon and keeps its parts on the same mission. An arrow or a
 * page turn goes out as events: SelectMission moves m_mission and refreshes the detail, while the
 * background and the monster pages have events of their own. The dungeon is the static
 * m_iInstanceId, which must be set before the screen is first shown. On each entry m_state decides
 * between the first build, the return from a battle and doing nothing. Items have to exist before
 * a mission is selected, because a selection without an item is ignored.
 */
#include "features/campaign/ui/MissionSelectUI.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Look.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/NewWorldMapConfigManager.h"
#include "data/tables/TableRow.h"
#include "engine/core/Values.h"
#include "engine/io/Settings.h"
#include "engine/io/TextureCache.h"
#include "features/campaign/ui/CleanUpUi.h"
#include "features/campaign/ui/ColletItemsPanel.h"
#include "features/campaign/ui/MonsterPanelContianer.h"
#include "features/campaign/ui/SelectItemWidget.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "resources/ResourceManager.h"
#include "scene/SceneController.h"
#include "toolkit/VNPageView.h"

namespace {

// By dungeon index.
constexpr std::array kSceneries{
    "cave",       "jungleWater", "cave",        "beach",       "town",       "inner",      //
    "forest",     "tavern",      "inner",       "jungle",      "magma",      "town",       //
    "jungle",     "tavern",      "cave",        "jungleWater", "graveyard",  "desert",     //
    "snowPalace", "snow",        "jungleWater", "desert",      "snow",       "graveyard",  //
    "forest",     "jungleWater", "graveyard",   "tavern",      "snowPalace", "cave",
};
// Index 5 is "inner", used outside the mission module and for a dungeon index beyond the 30
// entries above.
constexpr int kDefaultScenery = 5;

// The dungeon index is added: index 3 opens with story 1004.
constexpr int kFirstOpeningStory = 1001;
constexpr int kSecondDungeon = 2;

constexpr float kItemPitch = 115;
constexpr float kListHeight = 150;
// Used twice: as the place of the first item, with the next at 66 + 115 = 181, and as the left
// edge of the band in which keepInSight holds the chosen item.
constexpr float kFirstItemX = 66;
constexpr float kLastItemX = 575;
constexpr float kScrollSeconds = 0.5f;
constexpr Vec2 kPagesPosition{0, 388};
constexpr Size kPageSize{640, 410};

// One key for each dungeon, such as "instace2" for index 2. The spelling is part of what is saved;
// with another one the remembered missions would no longer be found.
std::string lastMissionKey() {
    return formatText("instace%d", MissionSelectUI::m_iInstanceId);
}

}  // namespace

MissionSelectUI* MissionSelectUI::create() {
    return engine::make<MissionSelectUI>();
}

// Nothing is changed until the mission is known to exist and to be playable, so a refusal leaves
// the current screen as it was.
bool MissionSelectUI::goToMission(int missionId) {
    const NewWorldMapStruct* mission = NewWorldMapConfigManager::getInstance()->getMissionByID(missionId);
    if (!mission) return false;
    if (!campaign().isMissionPlayable(missionId)) {
        post(Event::TextTip, localized("tips_requireCollect", mission->getParentStage(), mission->getIndex(),
                                       localized(formatText("missionDegree_%d", mission->getDegree()))));
        return false;
    }

    post(Event::ClosePopups);
    // The table counts from 1 and the screen from 0: stage 4, index 7 becomes 3 and 6. Both are
    // static because the reopened screen is the one that reads them.
    m_iInstanceId = mission->getParentStage() - 1;
    m_iTargetMissionId = mission->getIndex() - 1;
    SceneController::getInstance()->reopenModule(ModuleName::MODULE_MISSION_SELECT);  // it may show another dungeon
    return true;
}

std::string MissionSelectUI::getBackgroundImgName() {
    // Both bounds are checked because m_iInstanceId is used directly as an index into kSceneries.
    const bool inDungeon = SceneController::getInstance()->getHomeInitModule() == ModuleName::MODULE_MISSION_SELECT &&
                           m_iInstanceId >= 0 && m_iInstanceId < std::ssize(kSceneries);
    return formatText("MissionSelect_%s.jpg", kSceneries[inDungeon ? m_iInstanceId : kDefaultScenery]);
}

MissionSelectUI::MissionSelectUI() {
    observeEvents();
    observeReturn();
    post(Event::ShowTabBar);
    // Has to be done before setInstanceId runs, since getBackgroundImgName picks the dungeon's own
    // scenery only while this module is the home one.
    SceneController::getInstance()->setHomeInitModule(ModuleName::MODULE_MISSION_SELECT);

    addLayout("res/Module/MissionSelect/MissionSelect_1.ExportJson");
    bindButtons();

    m_backgroundView = find<ScrollView>("MissionWorld");
    m_backgroundView->setClipping(false);
    m_backgroundView->setDirection(ScrollView::Direction::Horizontal);
    m_missionList = find<ScrollView>("Select/list");
    m_missionList->setDirection(ScrollView::Direction::Horizontal);
    m_missionList->setBounces(true);
    OutlineLabel(find("description/text"), engine::colors::Black, 1);
    for (int star = 0; star < kDifficultyCount; ++star) {
        m_missionStars[star] = find<ImageView>(formatText("detail/star%d", star + 1));
    }
    addPanels();
}

MissionSelectUI::~MissionSelectUI() {
    // Both layers were opened as popups and not added as children, so they have to be closed
    // explicitly.
    closePopup(m_dropsLayer);
    closePopup(m_sweepLayer);
    // The path is empty if the screen goes before setInstanceId ran, for instance when an entry
    // was sent on to another module.
    if (!m_backgroundPath.empty()) engine::TextureCache::instance().remove(m_backgroundPath);
    ResourceManager::getInstance()->rmAllLonelyPNG();
    // The handlers capture this, so none may stay registered once the screen is gone.
    stopObservingAll();
    post(Event::HideTabBar);
}

// A payload that is not an Integer is dropped without a call, so handlers only see a real index.
void MissionSelectUI::observeIndex(Event event, std::function<void(int)> handler) {
    observe(event, [handler = std::move(handler)](engine::Object* payload) {
        if (const auto* index = payloadAs<engine::Integer>(payload)) handler(index->value());
    });
}

void MissionSelectUI::observeEvents() {
    observe(Event::ShowMissionScreen, [this] { CallbackShowAllUI(); });
    observeIndex(Event::SelectMission, [this](int mission) { CallbackChangeMission(mission); });
    observeIndex(Event::ScrollToMonsterPage, [this](int mission) { m_monsterPages->scrollToPage(mission); });
    observeIndex(Event::JumpToMonsterPage, [this](int mission) { m_monsterPages->jumpToPage(mission); });
    observeIndex(Event::ScrollDungeonBackground, [this](int mission) { CallbackMoveInstanceBackground(mission); });
    observe(Event::ShowMissionDetail, [this] { CallbackShowMissionDetail(); });
    observeIndex(Event::RequestStarChest, [this](int chest) { CallbackReceviveAwardBox(chest); });
    observe(Event::StarChestOpened, [this] { CallbackRecevieAwardSuccess(); });
    observe(Event::ShowMissionAward, [this] { CallbackShowGetAward(); });
    observe(Event::StoryEnded, [this] { storyEnd(); });
}

void MissionSelectUI::bindButtons() {
    onClick("title/closeBtn", [] { goToModule(ModuleName::MODULE_INSTANCE_SELECT); });
    onClick("exitBtn", [] { goToModule(ModuleName::MODULE_HOME_PAGE); });
    onClick("leftBtn", [this] { stepMission(-1); });
    onClick("rightBtn", [this] { stepMission(1); });

    for (const auto& [name, chest] :
         {std::pair{"box/copper", BOX_COPPER}, {"box/silver", BOX_SILVER}, {"box/gold", BOX_GOLD}}) {
        // The tag tells the shared handler which chest was tapped; openChest takes it as the BOX_
        // value.
        onClick(name, [this](Widget* button) { openChest(button->tag()); })->setTag(chest);
    }
    setShown(onClick("box/topRank", [] { campaign().getDungeonRankingRequest(); }), false);

    for (const char* panel : {"beignner", "profession"}) {
        for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
            const std::string name = formatText("detail/%s/btn%d", panel, difficulty + 1);
            // The tag is the difficulty counted from 0, while the button names count from 1.
            // CallbackChallengeMission stores the tag straight into m_difficulty.
            onTap(name, [this](Widget* button) { CallbackChallengeMission(button); })->setTag(difficulty);
        }
    }
    // Has to follow the loop, which gave this button the tag 0. With that tag it would start the
    // first difficulty instead of opening the on-hook popup.
    find("detail/profession/btn1")->setTag(kOnHookTag);
}

void MissionSelectUI::addPanels() {
    m_monsterPages = VNPageView::create();
    m_monsterPages->setPosition(kPagesPosition);
    m_monsterPages->setClipping(false);
    m_monsterPages->onPageTurned([this](int page) { CallbackMonsterPageTurning(page); });
    find("Panel_3051")->addChild(m_monsterPages);

    m_dropsPanel = ColletItemsPanel::create();
    setShown(m_dropsPanel, false);
    // The panel gets a layer of its own that stays open for the life of the screen. Only the panel
    // is shown and hidden, by showTurningOutHexes and CallbackUnlockMissionFinish.
    m_dropsLayer = Screen::create();
    m_dropsLayer->addChild(m_dropsPanel);
    openPopup(m_dropsLayer);

    post(Event::GuideNextStep);

    m_sweepLayer = CleanUpUi::create();
    m_sweepLayer->registerDataClass(this);
    openPopup(m_sweepLayer);
}

void MissionSelectUI::onEnterFinished() {
    SceneController& scenes = *SceneController::getInstance();
    if (const ModuleName target = scenes.getChangeToTargetModule(); target != ModuleName::MODULE_NONE) {
        // Cleared before the change, or the next entry would be sent away again. As the function
        // returns here, m_state stays as it is, and a first build waits for a later entry.
        scenes.setChangeToTargetModule(ModuleName::MODULE_NONE);
        return scenes.changeToModuleSync(target);
    }

    // Empty until onExitStarted has run once, so the first entry keeps the layout's positions.
    if (m_savedListOffset) m_missionList->setInnerPosition(*m_savedListOffset);
    if (m_savedBackgroundOffset) m_backgroundView->setInnerPosition(*m_savedBackgroundOffset);
    if (m_state == State::Built) {
        showForTheFirstTime();
    } else if (m_state == State::InBattle) {
        returnFromBattle();
    }
}

void MissionSelectUI::onExitStarted() {
    m_savedListOffset = m_missionList->innerPosition();
    m_savedBackgroundOffset = m_backgroundView->innerPosition();
    // The guide points at a chest on this screen and cannot go on once the screen is left.
    if (guides().isRunning(Guide::StarChest)) post(Event::GuideInterrupt);
}

void MissionSelectUI::showForTheFirstTime() {
    // Must precede ShowMissionScreen, whose handler reads the dungeon and expects m_mission to be
    // -1. The story comes last because it pushes aside parts that have to be filled by then.
    setInstanceId(m_iInstanceId);
    post(Event::ShowMissionScreen);
    showStory(kFirstOpeningStory + m_iInstanceId);

    if (UserInfo::getInstance()->getMainProgress() != kSecondDungeon) return;
    // While the main progress stands at 2, the first dungeon starts the guide to the next one;
    // entering another dungeon shows that the player has found the way, so the guide is set over.
    if (m_iInstanceId == 0) {
        guides().startGuide(Guide::NextDungeon);
    } else {
        guides().setGuideOver(Guide::NextDungeon);
    }
}

const NewWorldStageStruct& MissionSelectUI::dungeon() const {
    // Stands in for a missing record so that callers can use the reference without a check. Being
    // static, it outlives the call.
    static const NewWorldStageStruct none{TableRow(json::Value::nullSingleton())};
    // Records are keyed by the dungeon's number, which is its index plus 1.
    const NewWorldStageStruct* record = NewWorldMapConfigManager::getInstance()->getConfig().find(m_iInstanceId + 1);
    return record ? *record : none;
}

const InstanceStars& MissionSelectUI::progress() const {
    static const InstanceStars none;
    const InstanceStars* record = campaign().obtainProgress(m_iInstanceId);
    return record ? *record : none;
}

int MissionSelectUI::monsterOf(int mission) const {
    // The picture's name is read as the monster's number: "1205" gives 1205, and a name that does
    // not begin with a number gives 0.
    return std::atoi(dungeon().getMonsterPicName(mission + 1).c_str());
}

void MissionSelectUI::setInstanceId(int index) {
    m_iInstanceId = index;
    // No mission is chosen yet. The first selection therefore finds no previous item, and
    // keepInSight jumps instead of scrolling.
    m_mission = -1;

    m_backgroundPath = "res/Module/MissionSelect/Background/" + getBackgroundImgName();
    // The scroll area takes the size of the picture, so 0 to 100 percent runs from one end of it
    // to the other.
    m_backgroundView->setInnerSize(setImage("MissionWorld/MissionBack", m_backgroundPath)->size());
    setImage("title/name", dungeon().getPicName());
}

void MissionSelectUI::CallbackShowAllUI() {
    addMissionHeadList();
    addMissionMonsters();
    addStarsInSee();
    // Needs the items to be in place: CallbackChangeMission ignores a mission that has none.
    turnToMission(firstMissionToShow());
    // Set last on purpose. While the state is still Built, CallbackMoveInstanceBackground places
    // the background at once instead of scrolling it.
    m_state = State::Choosing;
}

void MissionSelectUI::addMissionHeadList() {
    // ShowMissionScreen may come more than once; the list is filled only the first time, and
    // addMissionMonsters guards its pages likewise.
    if (!m_items.empty()) return;

    const int count = dungeon().getMissionNum();
    m_missionList->setInnerSize({kItemPitch * count, kListHeight});
    m_missionList->setTouchable(true);
    for (int mission = 0; mission < count; ++mission) {
        auto* item = SelectItemWidget::create();
        item->setWidgetInfo(mission, *this);
        // Ten missions give an inner width of 1150, with the last item at 66 + 9 * 115 = 1101.
        item->setPosition({kFirstItemX + kItemPitch * mission, 0});
        m_missionList->addChild(item);
        m_items.push_back(item);
    }
}

void MissionSelectUI::addMissionMonsters() {
    if (m_monsterPages->pageCount() > 0) return;

    m_monsterPages->setSize(kPageSize);
    m_monsterPages->setZOrder(1);
    // One page for each mission, in the same order, so a page number can be used as a mission
    // index and the other way round.
    for (int mission = 0; mission < dungeon().getMissionNum(); ++mission) {
        auto* page = MonsterPanelContianer::create();
        page->setClipping(true);
        page->setMosnterId(monsterOf(mission));
        m_monsterPages->addPage(page);
    }
}

int MissionSelectUI::firstMissionToShow() {
    // The target from goToMission counts once. Resetting it to -1 makes later visits go back to
    // the remembered mission.
    const int target = std::exchange(m_iTargetMissionId, -1);
    const int wanted = target != -1 ? target : engine::Settings::instance().getInt(lastMissionKey());

    // The loop below steps down to the nearest playable mission: wanting 6 when 0 to 3 are
    // playable gives 3. Mission 0 is taken without asking.
    int mission = std::clamp(wanted, 0, progress().missionCount());
    while (mission > 0 && !progress().isPlayable(mission)) --mission;
    showBigStars(mission);
    return mission;
}

// SelectMission goes first, so m_mission and the detail are up to date before the background and
// the pages move.
void MissionSelectUI::turnToMission(int mission) {
    post(Event::SelectMission, mission);
    post(Event::ScrollDungeonBackground, mission);
    post(Event::JumpToMonsterPage, mission);
}

void MissionSelectUI::stepMission(int step) {
    // itemAt gives null beyond either end, so an arrow does nothing on the first or last mission.
    if (itemAt(m_mission + step)) turnToMission(m_mission + step);
}

SelectItemWidget* MissionSelectUI::itemAt(int mission) const {
    return mission >= 0 && mission < std::ssize(m_items) ? m_items[mission] : nullptr;
}

void MissionSelectUI::rememberMission() const {
    engine::Settings::instance().setInt(lastMissionKey(), m_mission);
}

void MissionSelectUI::CallbackChangeMission(int mission) {
    SelectItemWidget* item = itemAt(mission);
    // Selecting the current mission again ends here, which also stops a page turn from repeating a
    // selection already made.
    if (mission == m_mission || !item) return;

    // m_mission has to change before rememberMission and ShowMissionDetail, as both read it.
    SelectItemWidget* previous = itemAt(std::exchange(m_mission, mission));
    if (previous) previous->setWidgetStatus(SelectItemWidget::SelectWigetStatus::Normal);
    rememberMission();
    post(Event::ShowMissionDetail);
    item->setWidgetStatus(SelectItemWidget::SelectWigetStatus::Selected);
    keepInSight(*item, !previous);
}

// Scrolls only if the item lies outside the band from 66 to 575, and then just far enough to bring
// it to the nearer edge.
void MissionSelectUI::keepInSight(const Widget& item, bool jump) {
    const float x = item.positionX() + m_missionList->innerPosition().x;
    const float edge = std::clamp(x, kFirstItemX, kLastItemX);
    const float range = m_missionList->innerSize().width - m_missionList->size().width;
    // A range of 0 or less means that the whole list fits; returning here also avoids a division
    // by zero below.
    if (x == edge || range <= 0) return;

    // In a view 600 wide with ten items the range is 550. Item 7, at 871 with the list unscrolled,
    // has 575 as its edge, so the offset is 296, or about 53.8 percent.
    const int offset = static_cast<int>(item.positionX() - edge);
    m_missionList->scrollToPercentHorizontal(offset * 100 / range, jump ? 0 : kScrollSeconds);
}

void MissionSelectUI::CallbackMoveInstanceBackground(int mission) {
    // Spreads the missions evenly over the picture: with five of them, mission 2 is at 50 percent.
    // A single mission stays at 0, which avoids dividing by zero.
    const float percent = m_items.size() > 1 ? 100.f * mission / (m_items.size() - 1) : 0;
    m_backgroundView->scrollToPercentHorizontal(percent, m_state == State::Built ? 0 : kScrollSeconds);
}

// Posts the same events as turnToMission except JumpToMonsterPage, because here the pages have
// already moved.
void MissionSelectUI::CallbackMonsterPageTurning(int page) {
    post(Event::SelectMission, page);
    post(Event::ScrollDungeonBackground, page);
    post(Event::MonsterPagesTurned);
}
