/*
 * Switches one screen between the dungeon map, the activity list and the star ranking. setBtnType
 * records the tab and posts RefreshDungeons, and the screen's own observer answers by building the
 * content for m_type. replaceContent swaps it in, so one content is shown at a time. The ranking
 * takes a detour: its tab only sends a request, and the panel appears when StarRankingLoaded
 * arrives. m_type is static, so the chosen tab outlives the screen.
 */
#include "features/campaign/ui/InstanceSelectUI.h"

#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "engine/core/Values.h"
#include "engine/skeleton/Skeleton.h"
#include "features/campaign/ui/ActivityInstancePage.h"
#include "features/campaign/ui/CampaignParts.h"
#include "features/campaign/ui/InstancePage.h"
#include "features/campaign/ui/MissionSelectUI.h"
#include "features/campaign/ui/TopStarRankPanel.h"
#include "features/home/ui/UnlockEffect.h"
#include "scene/SceneController.h"
#include "toolkit/VNPageView.h"

namespace {

using ActivityEnum = ActivityInstancePage::ActivityEnum;

// Found by the tab type minus one, so the order must match Btn_Type, whose first value counts as
// 1.
constexpr std::array kTabs{"normalInstance", "activityInstance", "ranklistInstance"};
// One entry for each page, top to bottom, naming its arrangement. Five pages of six tiles make 30
// dungeons, and a further entry adds a page.
constexpr std::array kPageTypes{2, 0, 1, 2, 1};

constexpr int kContentTag = 9999;
constexpr int kContentZOrder = 1;
constexpr int kLayoutZOrder = 10;
constexpr int kArrowZOrder = 100;

}  // namespace

InstanceSelectUI::InstanceSelectUI() {
    SceneController::getInstance()->setHomeInitModule(ModuleName::MODULE_INSTANCE_SELECT);
    post(Event::HideTabBar);
    // Must come before setBtnType below, whose RefreshDungeons event is what builds the first
    // content.
    observeEvents();

    addLayout("res/Module/WorldMap/WorldMap_8.ExportJson")->setZOrder(kLayoutZOrder);
    bindButtons();
    if (TipsModule::getInstance()->getArenaSkillPotions() != 0) {
        addImage(find("activityInstance"), "common_newTipsBack.png", {80, 28});
    }
    checkUnlockState();

    // The arrows have to exist before the first content is built, because replaceContent hides
    // them both.
    m_upArrow = addArrow(isTallDisplay() ? 920 : 750);
    m_upArrow->setScaleY(-1);
    m_upArrow->setName("upArrow");
    m_downArrow = addArrow(50);
    m_downArrow->setName("downArrow");

    setBtnType(m_type);
    post(Event::GuideNextStep);
}

void InstanceSelectUI::forgetChoices() {
    // m_type goes back to the map, and -1 means that no dungeon was chosen, so onEnterFinished
    // turns to the main progress instead.
    m_type = Btn_Type::Normal;
    m_pSelectInstanceId = -1;
}

InstanceSelectUI::~InstanceSelectUI() {
    post(Event::ShowTabBar);
}

void InstanceSelectUI::observeEvents() {
    observe(Event::RefreshDungeons, [this] { CallbackRefresh(); });
    observe(Event::OpenDungeon, [this](engine::Object* payload) {
        if (const auto* number = payloadAs<engine::Integer>(payload)) CallbackShowMissionSelect(number->value());
    });
    observe(Event::UnlocksChanged, [this] { checkUnlockState(); });
    observe(Event::LockDungeonPages, [this] { setMapScrollable(false); });
    observe(Event::UnlockDungeonPages, [this] { setMapScrollable(true); });
    observe(Event::LockActivityDungeons, [this] { setActivitiesFrozen(true); });
    observe(Event::UnlockActivityDungeons, [this] { setActivitiesFrozen(false); });
    observe(Event::StarRankingLoaded, [this] { CallbackPopUpStarRank(); });
}

void InstanceSelectUI::bindButtons() {
    onClick("normalInstance", [this] { setBtnType(Btn_Type::Normal); });
    onClick("activityInstance", [this] {
        setBtnType(Btn_Type::Activity);
        TipsModule::getInstance()->clearArenaSkillPotions();
    });
    onClick("ranklistInstance", [this] { setBtnType(Btn_Type::Ranking); });
    onClick("closeBtn", [] {
        // Leaving by this button forgets the tab, so the next visit opens on the map. Going on to
        // a mission keeps it.
        m_type = Btn_Type::Normal;
        goToModule(ModuleName::MODULE_HOME_PAGE);
    });
}

Widget* InstanceSelectUI::addArrow(float y) {
    auto* arrow = Widget::create();
    arrow->setPosition({320, y});
    addSkeleton(arrow, "TheReplicaArrow_FubenJiantou")->play(0);
    addChild(arrow, kArrowZOrder);
    return arrow;
}

void InstanceSelectUI::checkUnlockState() {
    markNewFeatures(find("activityInstance"), {Feature::VersusDungeon, Feature::RushDungeon}, {72, 38});
}

void InstanceSelectUI::onEnterFinished() {
    // There is a map only on the normal tab.
    if (!m_map) return;

    const int dungeon = m_pSelectInstanceId >= 0 ? m_pSelectInstanceId : UserInfo::getInstance()->getMainProgress();
    // Dungeons count from 1 and pages from 0: dungeon 6 is on page 0, dungeon 7 on page 1 and
    // dungeon 13 on page 2. A progress of 0 also gives page 0, since -1 / 6 rounds towards zero.
    m_map->jumpToPage((dungeon - 1) / InstancePage::kTileCount);
}

void InstanceSelectUI::setBtnType(Btn_Type type) {
    // A tap on the tab that is already shown does not build its content again.
    if (type == m_shownType) return;

    // Set before the event is posted, because CallbackRefresh reads m_type to choose what to
    // build.
    m_shownType = m_type = type;
    post(Event::RefreshDungeons);
    selectTab(kTabs[static_cast<int>(type) - 1], {kTabs[0], kTabs[1], kTabs[2]});
}

void InstanceSelectUI::CallbackRefresh() {
    switch (m_type) {
        case Btn_Type::Normal: return showMap();
        case Btn_Type::Activity: return showActivities();
        // Only asks for the ranking. The former content stays until CallbackPopUpStarRank replaces
        // it.
        case Btn_Type::Ranking: return campaign().getDungeonRankingRequest();
    }
}

void InstanceSelectUI::replaceContent(Widget* content, Node* parent) {
    if (m_content) m_content->removeFromParent();
    // These refer to the content just removed. Once they are cleared, onEnterFinished,
    // setMapScrollable and setActivitiesFrozen find nothing to act on.
    m_map.reset();
    m_activities.reset();
    m_pages.clear();
    for (Widget* arrow : {m_upArrow, m_downArrow}) arrow->setVisible(false);

    m_content = content;
    parent->addChild(content, kContentZOrder, kContentTag);
}

// A page view only runs sideways, so this one lies on its side and each page is turned upright again.
void InstanceSelectUI::showMap() {
    // The view is a square of the page's height, so it covers the same area after a quarter turn.
    const float side = InstancePage::pageSize().height;
    auto* map = VNPageView::create({side, side});
    map->setClipping(false);
    map->setHidesOutsidePages(false);
    map->onPageTurned([this](int page) { CallbackpageTurningFinish(page); });
    map->setPosition({0, side});
    map->setRotation(90);
    // Comes before m_map is set, because replaceContent resets it.
    replaceContent(map, find("Panel_3284"));
    m_map = map;

    for (const int type : kPageTypes) {
        auto* page = InstancePage::create();
        // pageCount does not yet include this page, so the third one starts at 6 × 2 + 1 = 13.
        page->instanceIdStart(InstancePage::kTileCount * map->pageCount() + 1);
        page->SetPageType(type);
        map->addPage(page);
        page->setRotation(-90);
        page->setAnchor({0, 1});
        m_pages.push_back(page);
    }
    map->scrollToPage(0);
}

void InstanceSelectUI::showActivities() {
    auto* list = ScrollView::create(InstancePage::pageSize());
    list->setInnerSize({InstancePage::pageSize().width, 2 * ActivityInstancePage::kHeight});
    list->setClipping(false);

    auto* upper = ActivityInstancePage::create();
    upper->setActivityType(ActivityEnum::Versus, ActivityEnum::Rush);
    // Heights count from the bottom, so the second page, left at 0, lies below this one.
    upper->setPositionY(ActivityInstancePage::kHeight);
    list->addChild(upper);
    auto* lower = ActivityInstancePage::create();
    lower->setActivityType(ActivityEnum::Announced, ActivityEnum::None);
    list->addChild(lower);

    // As with the map, m_activities is set only after this call, which would otherwise clear it.
    replaceContent(list, find("Panel_3284"));
    m_activities = list;
    post(Event::GuideNextStep);
}

void InstanceSelectUI::CallbackPopUpStarRank() {
    auto* panel = TopStarRankPanel::create();
    panel->addRankList(campaign().getStarRankingList());
    replaceContent(panel, this);
}

void InstanceSelectUI::CallbackpageTurningFinish(int page) {
    // Of the five pages, page 0 has no arrow up and page 4 none down.
    m_upArrow->setVisible(page > 0);
    m_downArrow->setVisible(page + 1 < std::ssize(kPageTypes));
}

void InstanceSelectUI::CallbackShowMissionSelect(int dungeonNumber) {
    m_pSelectInstanceId = dungeonNumber;
    // The mission screen counts dungeons from 0, so dungeon 7 is passed on as 6.
    MissionSelectUI::m_iInstanceId = dungeonNumber - 1;
    goToModule(ModuleName::MODULE_MISSION_SELECT);
}

void InstanceSelectUI::setMapScrollable(bool scrollable) {
    if (m_map) m_map->setScrollalbe(scrollable);
}

// A list as tall as its content has nowhere to scroll.
void InstanceSelectUI::setActivitiesFrozen(bool frozen) {
    if (!m_activities) return;

    // The top edge stays put in both directions. A list 810 high at 0 with 1000 of content is
    // frozen to a height of 1000 at -190, and its top remains at 810. Unfreezing takes that top as
    // the height and goes back to 0. Repeating either call changes nothing more.
    const float top = m_activities->positionY() + m_activities->size().height;
    const float height = frozen ? m_activities->innerSize().height : top;
    m_activities->setPosition({0, top - height});
    m_activities->setSize({m_activities->size().width, height});
    m_activities->scrollToTop();
}
