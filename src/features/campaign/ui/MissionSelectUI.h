#pragma once

#include <array>
#include <optional>

#include "features/campaign/model/WorldMapModule.h"
#include "toolkit/Screen.h"

class CleanUpUi;
class ColletItemsPanel;
class NewWorldStageStruct;
class SelectItemWidget;
class StoryLayerUI;
class VNPageView;

/// The screen of one dungeon: its missions, their difficulties, and its star chests. It stays below the battle scene,
/// and plays the return when that is gone. Dungeons, missions and difficulties all count from 0 here.
class MissionSelectUI : public Screen {
public:
    /// The dungeon shown, and the mission to select in place of the remembered one. The opener sets them.
    static inline int m_iInstanceId = -1;
    static inline int m_iTargetMissionId = -1;
    /// The mission id of the battle last started by a difficulty button.
    static inline int m_currentBattleMissionID = -1;

    static MissionSelectUI* create();
    /// Closes the detail pop-ups and opens the screen at that mission id. If the player has not come that far, a tip
    /// says so instead, and the result is false.
    static bool goToMission(int missionId);
    /// The file of the dungeon's scenery; outside the campaign, that of a hall.
    static std::string getBackgroundImgName();

    MissionSelectUI();
    ~MissionSelectUI() override;

    /// Ends the guides that wait for the current stage, and announces the features that have opened.
    void checkUnlocks(bool won);

    int currentMission() const { return m_mission; }
    /// Both are empty records for a dungeon that the table lacks.
    const NewWorldStageStruct& dungeon() const;
    const InstanceStars& progress() const;
    int monsterOf(int mission) const;
    const std::array<ImageView*, kDifficultyCount>& getMissionStars() const { return m_missionStars; }

protected:
    void onEnterFinished() override;
    void onExitStarted() override;

private:
    enum class State { Built, Choosing, InBattle, Collecting, SummingUp };
    using BattleResult = WorldMapModule::BattleResult;

    /// The tag of the button that stands in for the first difficulty once all are cleared.
    static constexpr int kOnHookTag = 3;

    // MissionSelectUI.cpp: building, and choosing a mission
    void observeEvents();
    void bindButtons();
    void addPanels();
    void showForTheFirstTime();
    void setInstanceId(int index);
    void CallbackShowAllUI();
    void addMissionHeadList();
    void addMissionMonsters();
    int firstMissionToShow();
    void turnToMission(int mission);
    void stepMission(int step);
    void CallbackChangeMission(int mission);
    void keepInSight(const Widget& item, bool jump);
    void CallbackMoveInstanceBackground(int mission);
    void CallbackMonsterPageTurning(int page);
    SelectItemWidget* itemAt(int mission) const;
    void rememberMission() const;

    // MissionSelectDetail.cpp: the chosen mission, and the chests
    void CallbackShowMissionDetail();
    void showBigStars(int mission);
    void showDropList(int mission);
    void selectChallengeType(bool allCleared);
    Widget* difficultyButton(int difficulty) const;
    void CallbackChallengeMission(Widget* button);
    void requestBattle() const;
    int currentStageId() const;
    void addStarsInSee();
    void openChest(int chest);
    void CallbackReceviveAwardBox(int chest);
    void CallbackRecevieAwardSuccess();
    void CallbackShowGetAward();

    // MissionSelectStory.cpp
    static bool isStoryDue(int storyId);
    void showStory(int storyId);
    void storyEnd();
    float slideItemsIn(float start);
    void finishStory();

    // MissionSelectReturn.cpp: from the start of a battle to the last unlock after it
    void observeReturn();
    void CallbackStartBattle();
    void returnFromBattle();
    void showTurningOutHexes();
    void CallbackHideMonsterDetail();
    void CallbackShowMonsterDetail();
    void CallbackSummingUp();
    void CallbackGetStarAniFinish();
    void playDifficultyUnlock();
    void CallbackUnlockDifficultyFinish();
    void CallbackUnlockMissionFinish();
    void CallbackStartHookAct(int difficulty);
    void offerFreeDraw();

    /// Observes an event that means nothing without an integer.
    void observeIndex(Event event, std::function<void(int)> handler);

    ScrollView* m_backgroundView = nullptr;
    ScrollView* m_missionList = nullptr;
    VNPageView* m_monsterPages = nullptr;
    std::vector<SelectItemWidget*> m_items;
    std::array<ImageView*, kDifficultyCount> m_missionStars{};
    std::string m_backgroundPath;
    std::optional<Vec2> m_savedBackgroundOffset;
    std::optional<Vec2> m_savedListOffset;

    // These lie in the scene's pop-up band.
    RefPtr<Screen> m_dropsLayer;
    RefPtr<CleanUpUi> m_sweepLayer;
    ColletItemsPanel* m_dropsPanel = nullptr;

    StoryLayerUI* m_storyLayer = nullptr;
    bool m_storyIsClosing = false;

    State m_state = State::Built;
    int m_mission = -1;
    int m_difficulty = 0;
    int m_askedChest = 0;
    BattleResult m_battleResult = BattleResult::None;
    int m_starFlags = STAR_NONE;
};
