// What the mission screen shows of the chosen mission, its difficulty buttons, and the dungeon's star chests.

#include "base/Format.h"
#include "base/Look.h"
#include "data/items/HeroMes.h"
#include "data/player/Statistics.h"
#include "data/player/UserInfo.h"
#include "data/tables/MonsterConfigManager.h"
#include "data/tables/NewWorldMapConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "features/campaign/ui/CampaignParts.h"
#include "features/campaign/ui/MissionSelectUI.h"
#include "features/campaign/ui/WorldBoxPanel.h"
#include "features/campaign/ui/WorldMapOnHookUI.h"
#include "features/common/ui/InfoPopups.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "scene/AwardPopUI.h"

using namespace engine::actions;

namespace {

using ChestState = WorldBoxPanel::State;

// Size and pitch go together: frames 76 wide set 80 apart leave a gap of 4 between neighbours.
constexpr Size kDropFrameSize{76, 76};
constexpr Vec2 kFirstDropPosition{-45, -60};
constexpr float kDropPitch = 80;
constexpr float kButtonRestSeconds = 0.3f;

// Indexed by the BOX_ values in addStarsInSee, so the order here must follow theirs.
constexpr std::array kChests{"box/copper", "box/silver", "box/gold"};
constexpr int kChestGlowTag = 615;
constexpr int kSecondDungeon = 2;

// Places the new frame by the number of widgets already in the list: the first lands at x -45, the
// second at 35, the third at 115. A list that was not emptied beforehand would go on from its old
// row.
void addDrop(Widget& list, BaseItem& drop, int difficulty, void (*explain)(int id)) {
    const Vec2 position = kFirstDropPosition + Vec2{kDropPitch * list.widgets().size(), 0};
    ImageView* frame = addImage(&list, formatText("MissionSelect_itemType%d.png", difficulty), position);
    frame->setSize(kDropFrameSize);
    // The tag carries the id to the tap handler, which captures only the function pointer. It must
    // not hold on to drop, since showDropList passes objects made just for this call.
    frame->setTag(drop.getId());
    frame->addChild(drop.getIcon(), -1);
    bindTap(frame, [explain](Widget* tapped) { explain(tapped->tag()); });
}

// The received flag is asked first because the stars stay enough after the chest is emptied. With
// 9 stars needed and 10 won, the chest is Claimable until the flag is set, then Received.
ChestState chestState(const InstanceStars& progress, int chest) {
    if (progress.isChestReceived(chest)) return ChestState::Received;
    return progress.getGetStars() >= progress.starsForChest(chest) ? ChestState::Claimable : ChestState::Locked;
}

// Makes the glow on the first call and finds it by its tag afterwards, so that showChest can run
// on each refresh without piling up effects.
Node* glowOf(Widget* chest) {
    if (!chest->childByTag(kChestGlowTag)) {
        Skeleton* glow = addSkeleton(chest, "Worldmap_ChestLuminescence", {}, -1);
        glow->setTag(kChestGlowTag);
        glow->play(0, Skeleton::Loop::Forever);
    }
    return chest->childByTag(kChestGlowTag);
}

// A locked chest's own picture is clear, and the layout's shows through.
void showChest(Widget* chest, ChestState state, int starsNeeded) {
    const bool locked = state == ChestState::Locked;
    const bool received = state == ChestState::Received;
    glowOf(chest)->setVisible(state == ChestState::Claimable);
    if (Sprite* picture = chest->sprite()) picture->setOpacity(locked ? 0 : 255);

    Widget* number = chest->find("num");
    Widget* lockedNumber = chest->find("num_hui");
    // Both labels get the number although one of them is hidden, so a later change of state only
    // has to swap their visibility.
    for (Widget* label : {number, lockedNumber}) setWidgetText(label, std::to_string(starsNeeded));
    number->setVisible(!locked);
    lockedNumber->setVisible(locked);

    Widget* star = chest->find("ImageView");
    setWidgetImage(star, locked ? "MissionSelect_hollowstar.png" : "common_star.png");
    for (Widget* part : {chest, number, star}) setGray(part, received);
}

}  // namespace

// Reads m_mission, so the selection must be made before ShowMissionDetail is posted;
// CallbackChangeMission keeps that order.
void MissionSelectUI::CallbackShowMissionDetail() {
    showDropList(m_mission);
    setText("description/text", dungeon().getDescrip());
    const std::string& monster = MonsterConfigManager::getInstance()->getNameByID(monsterOf(m_mission));
    // Both indices count from 0 and are shown from 1: dungeon 0, mission 2 reads "1-3" before the
    // monster's name.
    setText("detail/name", formatText("%d-%d %s", m_iInstanceId + 1, m_mission + 1, monster));
    showBigStars(m_mission);

    // Compares the cleared stages with those the mission has, not with kDifficultyCount. Without a
    // stage list the answer is false, and the plain difficulty buttons stay.
    const auto* stages = progress().getMissionsDegres(m_mission);
    selectChallengeType(stages && progress().countStages(m_mission, mission_state::Cleared) == std::ssize(*stages));
}

// Takes the mission as a parameter because firstMissionToShow calls it before m_mission is set.
// Star 0 stands for difficulty 1, and so on.
void MissionSelectUI::showBigStars(int mission) {
    for (int star = 0; star < kDifficultyCount; ++star) {
        const bool won = progress().stateOf(mission, star + 1) == mission_state::Cleared;
        m_missionStars[star]->setPicture(won ? "MissionSelect_bigStar.png" : "MissionSelect_bigStarSlot.png");
    }
}

void MissionSelectUI::showDropList(int mission) {
    Widget* list = find("dorplist");
    // Must come before the first addDrop, which derives each position from the list's current
    // count.
    list->removeAllChildren();
    for (int difficulty = 1; difficulty <= kDifficultyCount; ++difficulty) {
        // Mission and difficulty both count from 1 here. A difficulty without a stage is skipped
        // and leaves no gap in the row.
        const NewWorldMapStruct* stage = dungeon().getStageStruct(mission + 1, difficulty);
        if (!stage) continue;
        for (const int id : stage->getDropList()) {
            addDrop(*list, *PropMes::create(json::object({{"id", id}})), difficulty, showItemInfoPopView);
        }
        for (const int id : stage->getMonsterDropList()) {
            addDrop(*list, *HeroMes::create(json::object({{"id", id}})), difficulty, showHeroInfoPopView);
        }
    }
    list->setVisible(!list->widgets().empty());
}

// Swaps between two button panels. Once all stages are cleared the "profession" panel takes over,
// and the states of the hidden buttons need no update, hence the early return.
void MissionSelectUI::selectChallengeType(bool allCleared) {
    setShown("detail/beignner", !allCleared);
    setShown("detail/profession", allCleared);
    if (allCleared) return;

    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        // The mission counts from 0 but the difficulty from 1, unlike getStageStruct, where both
        // count from 1.
        const mission_state state = progress().stateOf(m_mission, difficulty + 1);
        const bool playable = state == mission_state::Open || state == mission_state::Cleared;
        difficultyButton(difficulty)->setTouchable(playable);
        setGray(difficultyButton(difficulty), !playable);
    }
}

Widget* MissionSelectUI::difficultyButton(int difficulty) const {
    return find(formatText("detail/beignner/btn%d", difficulty + 1));
}

void MissionSelectUI::CallbackChallengeMission(Widget* button) {
    // The button rests for 0.3 seconds, so a quick second tap cannot send a second battle request.
    button->setTouchable(false);
    button->runAction(sequence({delay(kButtonRestSeconds), call([button] { button->setTouchable(true); })}));
    playClickSound();
    m_difficulty = button->tag();
    // The on-hook button asks for no battle yet. The popup comes first, and the StartOnHook event
    // later brings the real difficulty to CallbackStartHookAct, which replaces the tag held in
    // m_difficulty.
    if (m_difficulty == kOnHookTag) return openPopup(WorldMapOnHookUI::create());

    post(Event::GuideNextStep);
    // Kept because returnFromBattle reports the same id when the player is back.
    m_currentBattleMissionID = currentStageId();
    reportBattlePhase(m_currentBattleMissionID, BattlePhase::ChallengePressed);
    requestBattle();
}

// The request counts everything from 1: dungeon 0, mission 4, difficulty 1 goes out as 1, 5, 2. It
// uses the current m_mission and m_difficulty, which lets the on-hook loop repeat a stage by
// calling it again.
void MissionSelectUI::requestBattle() const {
    campaign().getDungeonBattleDataRequest(m_iInstanceId + 1, m_mission + 1, m_difficulty + 1);
}

// All three indices count from 0 here, so they are passed as they are, unlike in requestBattle.
int MissionSelectUI::currentStageId() const {
    return NewWorldMapConfigManager::getInstance()->getIDByIndex(m_iInstanceId, m_mission, m_difficulty);
}

void MissionSelectUI::addStarsInSee() {
    setText("box/getted", progress().getGetStars());
    setText("box/total", progress().getTotalStars());
    for (int chest = BOX_COPPER; chest < BOX_END; ++chest) {
        showChest(find(kChests[chest]), chestState(progress(), chest), progress().starsForChest(chest));
    }
    if (chestState(progress(), BOX_COPPER) == ChestState::Claimable) guides().startGuide(Guide::StarChest);
}

void MissionSelectUI::openChest(int chest) {
    post(Event::GuideChestOpened);
    // Opening whichever chest ends the guide, so the next addStarsInSee does not have to lead the
    // player here again.
    guides().setGuideOver(Guide::StarChest);

    auto* popup = WorldBoxPanel::create();
    openPopup(popup);
    popup->setState(chestState(progress(), chest));
    popup->setBoxType(chest);
    popup->addEquipList(dungeon().getAwardList().at(chest));
    popup->setStarNum(progress().starsForChest(chest));
}

void MissionSelectUI::CallbackReceviveAwardBox(int chest) {
    playClickSound();
    // The success event brings no chest index, so CallbackRecevieAwardSuccess relies on this one
    // to know which chest to mark.
    m_askedChest = chest;
    campaign().getRecevieAwardBox(m_iInstanceId + 1, chest);
}

void MissionSelectUI::CallbackRecevieAwardSuccess() {
    // The chest has to be marked before addStarsInSee runs below. Otherwise it would be painted as
    // Claimable again, and a copper chest would ask for its guide once more.
    if (InstanceStars* record = campaign().findProgress(m_iInstanceId))
        record->getTreasure()[m_askedChest].setRecved(true);
    post(Event::CloseStarChest);
    post(Event::ShowMissionAward);
    addStarsInSee();
    post(Event::GuideNextStep);
}

void MissionSelectUI::CallbackShowGetAward() {
    AwardPopUI::showLastAward()->addCloseEvent(this, [] {
        // Checked when the reward popup closes, not when it opens. The guide to the next dungeon
        // starts only from the first dungeon and while the main progress stands at 2.
        const bool secondJustOpened = UserInfo::getInstance()->getMainProgress() == kSecondDungeon;
        if (m_iInstanceId == 0 && secondJustOpened) guides().startGuide(Guide::NextDungeon);
    });
}
