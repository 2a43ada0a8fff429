// Stories on the mission screen: its parts make way, and come back one after the other.

#include "data/tables/StoryTables.h"
#include "engine/action/Actions.h"
#include "features/campaign/ui/CleanUpUi.h"
#include "features/campaign/ui/MissionSelectUI.h"
#include "features/campaign/ui/SelectItemWidget.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/ui/StoryLayerUI.h"
#include "toolkit/VNPageView.h"

using namespace engine::actions;

namespace {

// The places to which storyEnd brings the title and the detail back. They have to match the
// layout, or these parts would rest elsewhere after a story.
constexpr Vec2 kTitlePosition{320, 923};
constexpr Vec2 kDetailPosition{320, 187};
constexpr float kTitleRise = 170;
constexpr float kDetailAwayY = -320;
constexpr float kPagesAwayX = 640;
constexpr float kSweepAwayX = 200;
constexpr std::array kStepButtons{"leftBtn", "rightBtn"};

constexpr float kMoveSeconds = 0.35f;
constexpr float kStepSeconds = 0.3f;
// Sets the items off one after the other: the third in view starts 0.15 seconds after the first.
constexpr float kStaggerSeconds = 0.075f;
constexpr float kEaseRate = 1.5f;

void runAfter(float wait, Node* node, engine::Action* action) {
    node->runAction(sequence({delay(wait), action}));
}

void slideBack(float wait, Node* node, Vec2 position) {
    runAfter(wait, node, easeOut(moveTo(kMoveSeconds, position), kEaseRate));
}

}  // namespace

// A story needs a record in the table and a guide of the same id that is not finished; the test
// switch overrides only the second condition.
bool MissionSelectUI::isStoryDue(int storyId) {
    return StoryConfigManager::getInstance()->getConfigByID(storyId) &&
           (guides().isUnfinishedById(Guide(storyId)) || guides().isTestAlwaysShow());
}

void MissionSelectUI::showStory(int storyId) {
    if (!isStoryDue(storyId)) return;

    // Set over at the start, so a story left halfway does not count as unfinished on the next
    // visit.
    guides().setGuideOver(Guide(storyId));
    m_storyLayer = StoryLayerUI::create(storyId);
    find("storyPanel")->addChild(m_storyLayer);

    post(Event::HideBottomBar);
    // Moves by a distance, whereas storyEnd returns to a fixed place. That is why storyEnd has to
    // add the extra display height itself.
    find("title")->setPositionY(find("title")->positionY() + kTitleRise);
    find("detail")->setPositionY(kDetailAwayY);
    find("description")->setEnabled(false);
    for (const char* name : kStepButtons) {
        find(name)->setOpacity(0);
        find(name)->setTouchable(false);
    }
    m_monsterPages->setPositionX(kPagesAwayX);
    m_sweepLayer->setPositionX(kSweepAwayX);
}

void MissionSelectUI::storyEnd() {
    // Each further tap on a story's last line ends it again.
    if (!m_storyLayer || std::exchange(m_storyIsClosing, true)) return;

    // Cleared so that a later returnFromBattle does not push on a story that has already ended.
    BeginnerGuideModule::inBeginnerFight = false;
    post(Event::GuideNextStep);
    m_storyLayer->removeAnim();

    slideBack(0, find("title"), kTitlePosition + Vec2{0, extraDisplayHeight()});
    slideBack(kStepSeconds, find("detail"), kDetailPosition);
    runAfter(2 * kStepSeconds, this, call([] { post(Event::SlideBottomBarIn); }));

    // Each wait counts from the same moment. With four items in view they set off from 0.9 to
    // 1.125 seconds, the pages at 1.425, the description and step buttons at 1.775, and the sweep
    // layer at 2.075.
    float time = slideItemsIn(3 * kStepSeconds) + kStepSeconds;
    slideBack(time, m_monsterPages, {0, m_monsterPages->positionY()});
    time += kMoveSeconds;

    Widget* description = find("description");
    description->setEnabled(true);
    description->setOpacity(0);
    runAfter(time, description, fadeIn(kMoveSeconds));
    for (const char* name : kStepButtons) runAfter(time, find(name), fadeIn(kMoveSeconds));
    time += kStepSeconds;

    slideBack(time, m_sweepLayer, {0, m_sweepLayer->positionY()});
    // Starts together with the sweep layer's slide, not after it.
    runAfter(time, this, call([this] { finishStory(); }));
}

// Returns when the last of the items in view sets off.
float MissionSelectUI::slideItemsIn(float start) {
    const float viewWidth = m_missionList->size().width;
    int moved = 0;
    for (SelectItemWidget* item : m_items) {
        const Vec2 home = item->position();
        // The item's place as seen in the view, with the list's scroll offset added.
        const float x = home.x + m_missionList->innerPosition().x;
        const float halfWidth = item->size().width / 2;
        // Items wholly outside the view stay where they are and take no turn in the stagger, so
        // scrolling far along the list adds no wait.
        if (x <= -halfWidth || x >= viewWidth + halfWidth) continue;

        item->setPositionX(home.x + viewWidth + halfWidth);
        runAfter(start + kStaggerSeconds * moved++, item, easeElasticOut(moveTo(kMoveSeconds, home), kEaseRate));
    }
    // Four moved items give start + 0.225. With none moved, the max keeps the result at start
    // instead of one step before it.
    return start + kStaggerSeconds * std::max(moved - 1, 0);
}

void MissionSelectUI::finishStory() {
    post(Event::GuideNextStep);
    // The null pointer also makes storyEnd ignore a late StoryEnded event.
    std::exchange(m_storyLayer, nullptr)->removeFromParent();
    m_storyIsClosing = false;
    for (const char* name : kStepButtons) find(name)->setTouchable(true);
    // A victory story was shown in the middle of returnFromBattle, so the return is taken up
    // again. After an opening story the state is Choosing and nothing follows.
    if (m_state == State::InBattle) onEnterFinished();
}
