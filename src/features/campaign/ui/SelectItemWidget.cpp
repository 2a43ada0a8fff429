/*
 * Draws one mission of the row from the screen's dungeon and progress records, and reports taps as
 * events. The constructor adds the parts, setWidgetInfo binds the item to a mission, and
 * updateWidgetInfo refreshes its stars and lock whenever progress changes. Selection changes only
 * the item's size and the visibility of its stars. The screen is passed in for each call and is
 * not kept.
 */
#include "features/campaign/ui/SelectItemWidget.h"

#include "base/Format.h"
#include "data/tables/MonsterConfigManager.h"
#include "data/tables/NewWorldMapConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/campaign/ui/CampaignParts.h"
#include "features/campaign/ui/MissionSelectUI.h"

using namespace engine::actions;

namespace {

constexpr Vec2 kFoot{0.5f, 0};
constexpr Vec2 kHeadPosition{0, 13};
constexpr float kHeadScale = 23.f / 28;
constexpr float kUnselectedScale = 0.8f;
constexpr float kUnlockSeconds = 55.f / 60;

}  // namespace

SelectItemWidget::SelectItemWidget()
    : m_head(addImage(this, {}, kHeadPosition, kFoot)),
      m_lock(addImage(this, "worldmap_stagelistitemlock.png", kHeadPosition, kFoot)),
      m_badge(addImage(this, {}, {-55, 120}, {0, 0.5f})),
      m_unlockEffect(addSkeleton(this, "Worldmap_NewUnlocker", {-50, 15})),
      m_number(addImage(this, {}, {40, 116})) {
    setPicture("MissionSelect_missionItemBack.png");
    setAnchor(kFoot);
    m_head->setScale(kHeadScale);
    m_lock->setName("lock");
    m_unlockEffect->setVisible(false);
    // Stars 0, 1 and 2 land at x = -30, 0 and 30. They must exist before setWidgetStatus, which
    // goes through all of them.
    for (int star = 0; star < kDifficultyCount; ++star) m_stars[star] = addImage(this, {}, {30 * (star - 1), 22});
    setWidgetStatus(SelectWigetStatus::Normal);
    bindClick(this, [this] { CallbackClick(); });
}

void SelectItemWidget::setWidgetInfo(int missionIndex, const MissionSelectUI& screen) {
    m_missionIndex = missionIndex;
    setName(formatText("mission%d", missionIndex + 1));
    m_head->setPicture(loadHead(MonsterConfigManager::getInstance()->getHeadNameByID(screen.monsterOf(missionIndex))));

    // The table counts missions and difficulties from 1, so index 0 asks for mission 1 at
    // difficulty 1. A mission it lacks counts as normal and gets no badge.
    const NewWorldMapStruct* easiest = screen.dungeon().getStageStruct(missionIndex + 1, 1);
    const MissionMonsterType kind = easiest ? easiest->getMonsterType() : MMT_NORMAL;
    if (kind == MMT_LEADER) m_badge->setPicture("common_leader.png");
    if (kind == MMT_BOSS) m_badge->setPicture("common_boss.png");

    m_number->setPicture(formatText("worldmap_stagelistitemnum%d.png", missionIndex + 1));
    updateWidgetInfo(screen);
}

void SelectItemWidget::updateWidgetInfo(const MissionSelectUI& screen) {
    // This also cancels a running unlockAni. Its MissionUnlockFinished is then not posted, so
    // don't refresh an item while something waits for that event.
    stopAllActions();
    m_unlockEffect->setVisible(false);

    const InstanceStars& progress = screen.progress();
    for (int star = 0; star < kDifficultyCount; ++star) {
        // Here the mission counts from 0 but the difficulty from 1: the first star asks for
        // difficulty 1.
        const bool won = progress.stateOf(m_missionIndex, star + 1) == mission_state::Cleared;
        m_stars[star]->setPicture(won ? "worldmap_starfinish.png" : "worldmap_starunfinish.png");
    }
    m_lock->setVisible(!progress.isPlayable(m_missionIndex));
}

void SelectItemWidget::setWidgetStatus(SelectWigetStatus status) {
    const bool selected = status == SelectWigetStatus::Selected;
    // The anchor is at the foot, so an item grows from 0.8 to 1 upwards and to both sides while
    // its base stays in line.
    setScale(selected ? 1 : kUnselectedScale);
    for (ImageView* star : m_stars) star->setVisible(!selected);
}

void SelectItemWidget::unlockAni() {
    m_unlockEffect->setVisible(true);
    m_unlockEffect->play(0);
    // The lock goes as the effect starts; the effect is hidden after 55/60 of a second, just
    // before the event is posted.
    m_lock->setVisible(false);
    runAction(sequence({delay(kUnlockSeconds), call([this] {
                            m_unlockEffect->setVisible(false);
                            post(Event::MissionUnlockFinished);
                        })}));
}

void SelectItemWidget::CallbackClick() const {
    // One tap moves three things: the selection, the background and the monster page. All get the
    // same index from 0, and a locked item posts it too.
    post(Event::SelectMission, m_missionIndex);
    post(Event::ScrollDungeonBackground, m_missionIndex);
    post(Event::JumpToMonsterPage, m_missionIndex);
}
