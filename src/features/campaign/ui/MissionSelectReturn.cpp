// The return from a battle. A win plays a chain: story, drops, star, next difficulty, next mission, next dungeon.

#include "base/Look.h"
#include "data/player/Statistics.h"
#include "data/player/TipsModule.h"
#include "data/tables/FunctionUnlockConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/campaign/ui/CampaignParts.h"
#include "features/campaign/ui/ColletItemsPanel.h"
#include "features/campaign/ui/MissionSelectUI.h"
#include "features/campaign/ui/MonsterPanelContianer.h"
#include "features/campaign/ui/NextInstanceOpenUI.h"
#include "features/campaign/ui/OnHookUI.h"
#include "features/campaign/ui/SelectItemWidget.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/home/ui/StoryLayerUI.h"
#include "scene/SceneController.h"
#include "toolkit/VNPageView.h"

using namespace engine::actions;

namespace {

// Mission id 123 gives story 1000123. The same number serves as the guide id that records the
// story as seen.
constexpr int kVictoryStoryBase = 1000000;  // plus the mission id
constexpr int kHardest = kDifficultyCount - 1;
constexpr float kTextFadeSeconds = 0.1f;
constexpr float kDifficultyUnlockSeconds = 1;
constexpr std::array kMonsterTexts{"description/text", "dorplist"};

// The second number of an unlock rule that names a mission.
constexpr int kAfterAnyBattle = 0;
constexpr int kAfterAWin = 1;

}  // namespace

// The chain is held together by events: DropsCollected, StarFlightFinished,
// DifficultyUnlockFinished and MissionUnlockFinished each start the next step. A step with nothing
// to play posts the closing event itself, since the chain would otherwise stop there and m_state
// would not get back to Choosing.
void MissionSelectUI::observeReturn() {
    observe(Event::StageBattleLoaded, [this] { CallbackStartBattle(); });
    // A set of bits that the later steps test one by one, so it has to last until the chain ends;
    // CallbackStartBattle clears it for the next battle.
    observe(Event::StageStarFlags, [this](auto* payload) { m_starFlags = payloadInt(payload); });
    observeIndex(Event::StageBattleResult, [this](int result) { m_battleResult = BattleResult(result); });
    observe(Event::ExplodeMonster, [this] { post(Event::ExplodeMonsterPage, m_monsterPages->page(m_mission)); });
    observe(Event::HideMonsterDetail, [this] { CallbackHideMonsterDetail(); });
    observe(Event::ShowMonsterDetail, [this] { CallbackShowMonsterDetail(); });
    observe(Event::DropsCollected, [this] { CallbackSummingUp(); });
    observe(Event::StarFlightFinished, [this] { CallbackGetStarAniFinish(); });
    observe(Event::DifficultyUnlockFinished, [this] { CallbackUnlockDifficultyFinish(); });
    observe(Event::MissionUnlockFinished, [this] { CallbackUnlockMissionFinish(); });
    observeIndex(Event::StartOnHook, [this](int difficulty) { CallbackStartHookAct(difficulty); });
}

void MissionSelectUI::CallbackStartBattle() {
    // A battle whose result is refused reports nothing, and must not be taken for the win before it.
    m_battleResult = BattleResult::None;
    m_starFlags = STAR_NONE;
    // This state is what makes onEnterFinished call returnFromBattle when the screen is entered
    // again.
    m_state = State::InBattle;
    post(Event::StartStageBattle);
}

// Without a win only the unlock rules are checked, and an on-hook run goes straight to its next
// battle. A win plays its story if one is due, or else starts with the drops.
void MissionSelectUI::returnFromBattle() {
    reportBattlePhase(m_currentBattleMissionID, BattlePhase::BackOnMissions);

    if (m_battleResult != BattleResult::Won) {
        checkUnlocks(false);
        if (OnHookUI::isOnHook) requestBattle();
    } else if (const int story = kVictoryStoryBase + currentStageId(); isStoryDue(story)) {
        // The state stays InBattle during the story, so finishStory comes back here through
        // onEnterFinished. By then showStory has set the story's guide over, which lets the second
        // pass go on to the drops.
        return showStory(story);
    } else {
        showTurningOutHexes();
    }
    // The flag is cleared even if no story is on screen. If one is, the battle was part of it, and
    // it moves on to its next step.
    if (std::exchange(BeginnerGuideModule::inBeginnerFight, false) && m_storyLayer) m_storyLayer->next();
}

void MissionSelectUI::showTurningOutHexes() {
    // Leaving InBattle here keeps another entry of the screen from starting the chain a second
    // time.
    m_state = State::Collecting;
    setShown(m_dropsPanel, true);
    m_dropsPanel->collectStart(campaign().getGetItemList());
}

void MissionSelectUI::CallbackHideMonsterDetail() {
    if (auto* page = dynamic_cast<MonsterPanelContianer*>(m_monsterPages->page(m_mission))) page->hideMonster();
    for (const char* name : kMonsterTexts) {
        // An older fade must not go on beside the new one.
        find(name)->stopAllActions();
        find(name)->runAction(fadeTo(kTextFadeSeconds, 0));
    }
}

void MissionSelectUI::CallbackShowMonsterDetail() {
    for (const char* name : kMonsterTexts) {
        // A fade still under way would pull the opacity down again after it was set to 255.
        find(name)->stopAllActions();
        find(name)->setOpacity(255);
    }
}

void MissionSelectUI::CallbackSummingUp() {
    // The win is counted here and not in returnFromBattle, so unlocks wait until the drops are
    // collected.
    checkUnlocks(true);
    m_state = State::SummingUp;
    if (m_starFlags & STAR_GET) {
        post(Event::FlyStar, m_difficulty);
    } else {
        post(Event::StarFlightFinished);
    }
}

void MissionSelectUI::CallbackGetStarAniFinish() {
    // The item and the big stars are refreshed only now, after the star's flight, so the new star
    // does not show before it arrives.
    if (SelectItemWidget* item = itemAt(m_mission)) item->updateWidgetInfo(*this);
    showBigStars(m_mission);

    // If the next mission opens as well, its own animation follows and the difficulty effect is
    // left out. A new star on the hardest difficulty still gets the effect, because it brings the
    // on-hook button.
    const bool openedDifficulty = (m_starFlags & STAR_NEXTDEGREE) && !(m_starFlags & STAR_NEXTMISSION);
    const bool openedOnHook = (m_starFlags & STAR_GET) && m_difficulty == kHardest;
    if (!openedDifficulty && !openedOnHook) return post(Event::DifficultyUnlockFinished);

    // The second of delay keeps the buttons as they are while the effect plays; ShowMissionDetail,
    // posted in the next step, sets them anew.
    difficultyButton(m_difficulty)
        ->runAction(sequence({call([this] { playDifficultyUnlock(); }), delay(kDifficultyUnlockSeconds),
                              call([] { post(Event::DifficultyUnlockFinished); })}));
}

// After the hardest difficulty it plays on the first button, which is about to become the on-hook one.
void MissionSelectUI::playDifficultyUnlock() {
    Widget* opened = nullptr;
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        Widget* button = difficultyButton(difficulty);
        const mission_state state = progress().stateOf(m_mission, difficulty + 1);
        // If several buttons match, the last one gets the effect. It is not made touchable here;
        // selectChallengeType does that when the detail is shown again.
        if (state == mission_state::Open || (difficulty == 0 && m_difficulty == kHardest)) {
            opened = button;
        } else if (state == mission_state::Cleared) {
            button->setTouchable(true);
        } else {
            button->setTouchable(false);
            setGray(button, true);
        }
    }
    if (!opened) return;

    Skeleton* effect = addSkeleton(opened, "Worldmap_TheDifficultyLevelUnlock");
    effect->play(0);
    // The effect stays for its own length but at least a second: 0.6 seconds becomes 1, while 1.4
    // stays 1.4.
    effect->runAction(sequence({delay(std::max(effect->movementSeconds(0), kDifficultyUnlockSeconds)), removeSelf()}));
}

void MissionSelectUI::CallbackUnlockDifficultyFinish() {
    addStarsInSee();
    post(Event::ShowMissionDetail);

    // Null when the flag is missing or when this was the last mission of the list. In both cases
    // the step is skipped by posting its end.
    SelectItemWidget* next = m_starFlags & STAR_NEXTMISSION ? itemAt(m_mission + 1) : nullptr;
    if (!next) return post(Event::MissionUnlockFinished);

    // Selecting first brings the new mission into view before its unlock animation runs. It also
    // moves m_mission on, which the following step counts on.
    turnToMission(m_mission + 1);
    next->unlockAni();
}

void MissionSelectUI::CallbackUnlockMissionFinish() {
    post(Event::ShowMonsterDetail);
    // After a mission was opened, m_mission already names the new one, so it is that item which is
    // refreshed.
    SelectItemWidget* item = itemAt(m_mission);
    if (item && (m_starFlags & STAR_NEXTMISSION)) item->updateWidgetInfo(*this);
    post(Event::GuideMissionUnlocked);
    if (m_starFlags & STAR_NEXTINSTANCE) openPopup(NextInstanceOpenUI::create(), vorn::NEWUSER_LAYER);

    m_state = State::Choosing;
    setShown(m_dropsPanel, false);
    // Closes the on-hook loop after a win; returnFromBattle does the same after a battle that was
    // not won.
    if (OnHookUI::isOnHook) requestBattle();
}

void MissionSelectUI::CallbackStartHookAct(int difficulty) {
    auto* overlay = OnHookUI::create();
    overlay->startOnHook();
    openPopup(overlay, vorn::HOOK_LAYER);

    // Must be set before requestBattle, which reads it. Until now m_difficulty held the tag of the
    // on-hook button. The value counts from 0, as the request adds 1.
    m_difficulty = difficulty;
    rememberMission();
    requestBattle();
}

// A rule is met when para1 is the stage just played and para2 allows the result: 0 accepts any
// battle, 1 only a win. The guide whose id equals the stage id is then set over.
void MissionSelectUI::checkUnlocks(bool won) {
    const int stageId = currentStageId();
    for (const FunctionUnlockConfig* rule : FunctionUnlockConfigManager::getInstance()->getAllConfigs()) {
        const bool met = rule->conditionType == UnlockCondition::Mission && rule->para1 == stageId &&
                         (rule->para2 == kAfterAnyBattle || (rule->para2 == kAfterAWin && won));
        if (met && guides().isUnfinishedById(Guide(stageId))) guides().setGuideOver(Guide(stageId));
    }
    // The check for new unlocks runs every time, because it stands first in the condition. The
    // free draw is offered only when nothing new was found and no guide is running, so that two
    // prompts do not meet.
    if (!unlocks().checkAllFunctionsHaveNewUnlock(won).anyNew && !guides().isOnGuiding()) offerFreeDraw();
}

void MissionSelectUI::offerFreeDraw() {
    if (TipsModule::getInstance()->getFreeCards() && guides().isUnfinishedById(Guide::FreeDraw)) {
        guides().startGuide(Guide::FreeDraw);
    }
    // Asks whether the guide is really running instead of trusting the call above, so the alert
    // does not appear without its guide.
    if (!guides().isRunning(Guide::FreeDraw)) return;

    const auto goDraw = [] { goToModule(ModuleName::MODULE_STORE_SUMMON); };
    alert(localized("beginnerGuide_freeCard"), goDraw, VNAlertButtonType::GoDrawFreeCard);
}
