#pragma once

#include <set>

#include "base/Notifications.h"
#include "data/player/BonusSource.h"
#include "features/battle/sim/BattleDelegate.h"
#include "features/campaign/model/CampaignRecords.h"
#include "features/campaign/model/InstanceStars.h"
#include "features/campaign/model/StageSlot.h"

class NewWorldMapStruct;

// The campaign's traffic and state. As the delegate of its battles it reports their outcome, one at a time: a result
// belongs to the stage last asked for.
class WorldMapModule : public Model<WorldMapModule>, public BattleDelegate {
public:
    using AllStarsState = std::map<int, InstanceStars>;  // by dungeon index

    // The payload of Event::StageBattleResult.
    enum class BattleResult : int { Won = 0, Lost = 1, None = 2 };

    // Its battles have no result request, no progress and no reward.
    static constexpr int kGuideDungeon = 99;

    // Requests. Dungeons, missions and difficulties count from 1, chests from 0.
    void getStarsSummaryRequest();
    // Another role signed in: no dungeon was entered, nothing picked up waits to be reported, and no ranking or
    // activity dungeon is known. The stars come with the login.
    void forgetRole();
    void getDungeonBattleDataRequest(int dungeonNumber, int missionNumber, int difficulty);
    void getRecevieAwardBox(int dungeonNumber, int chestKey);
    void getDungeonRankingRequest();
    void sendCleanUp(int dungeonNumber, int missionNumber, int difficulty, int times);
    void getNewTipsInfo();

    void sendBattleOver(bool win, unsigned randomFactor) override;
    bool isPVP() override { return false; }
    void sendFriendRequest(bool) override {}

    // Progress. A login replaces every record, so keep an index, never a pointer.
    const AllStarsState& getAllStarsState() const { return m_allStarsState; }
    void setAllStarsState(AllStarsState state) { m_allStarsState = std::move(state); }
    // Null when the player has no record of that dungeon.
    InstanceStars* findProgress(int dungeonIndex);
    // Makes a fresh record when there is none; null when the table has no such dungeon either.
    InstanceStars* obtainProgress(int dungeonIndex);
    mission_state getMissionState(int missionId) const;
    // Open or cleared.
    bool isMissionPlayable(int missionId) const;
    mission_state getBattleingState() const { return stateOf(m_stage); }

    // The mission id of the stage last asked for.
    int getChallengeId() const { return m_challengeId; }
    // Makes the next stage battle a guide's, which cannot be lost.
    bool getMustWin() const { return m_mustWin; }
    void setMustWin(bool mustWin) { m_mustWin = mustWin; }
    bool getInBattle() const { return m_inBattle; }
    void setInBattle(bool inBattle) { m_inBattle = inBattle; }
    // The drops of the last battle, until the player has collected them.
    const StageSlots& getGetItemList() const { return m_getItemList; }
    void setGetItemList(StageSlots drops) { m_getItemList = std::move(drops); }
    const TopStarRankStruct& getStarRankingList() const { return m_starRankingList; }

    // To-do counters
    unsigned getUnPubTask() const { return m_unPubTask; }
    void setUnPubTask(unsigned count) { m_unPubTask = count; }
    unsigned getUnCampaigns() const { return m_unCampaigns; }
    void setUnCampaigns(unsigned count) { m_unCampaigns = count; }
    unsigned getUnReadMail() const { return m_unReadMail; }
    void setUnReadMail(unsigned count) { m_unReadMail = count; }
    bool getHasFishAward() const { return m_hasFishAward; }
    void setHasFishAward(bool waiting) { m_hasFishAward = waiting; }
    unsigned getUnCheckFriend() const { return m_unCheckFriend; }
    void setUnCheckFriend(unsigned count) { m_unCheckFriend = count; }

    // Stages that are played as a map of slots (WorldMapSlotFlow.cpp). No screen starts one.
    void getMissionRequest(int missionIndex, int difficulty);
    void challengeStage(int dungeonNumber, int missionIndex, int difficulty, int slotId, bool);
    void refreshLayout(int dungeonNumber);
    void getAcitivityDungeonInfo();
    void pickUpItems(int dungeonNumber, int missionIndex, int difficulty, int slotId);
    void cachePickUpItems(int, int) {}
    void BatchRecvStageSlotItemRequest(int dungeonNumber, int missionIndex, int difficulty);
    void quickChallengeStargeRequest(int dungeonNumber, int missionNumber, int difficulty);
    const StageLayout& getStageLayout() const { return m_stageLayout; }
    int getRetainDungeon() const { return m_retainDungeon; }
    void setRetainDungeon(int dungeonNumber) { m_retainDungeon = dungeonNumber; }
    int getRetainSlot() const { return m_retainSlot; }
    const std::string& getFinishAward() const { return m_finishAward; }
    const std::vector<CampaignDungeonMsg>& getCampaignDungeonMsg() const { return m_campaignDungeonMsg; }
    const std::set<int>& getCacheSlot() const { return m_cacheSlot; }
    void clearCacheSlot() { m_cacheSlot.clear(); }

private:
    // All three count from 1.
    struct Stage {
        int dungeon = 0;
        int mission = 0;
        int difficulty = 0;

        bool operator==(const Stage&) const = default;
        json::Value toJson() const;
        int missionId() const;
        const NewWorldMapStruct* record() const;
    };

    friend Singleton;
    WorldMapModule();

    mission_state stateOf(Stage stage) const;
    void chooseStage(Stage stage);
    const NewWorldMapStruct* unplayedScript() const;
    bool isScripted() const;
    bool mayDropTreasure() const;

    static std::optional<json::Value> acceptBattleAnswer(engine::Object* payload);
    static void applyUnexpectedAward(const json::Value& answer);
    static void applyBattleAwards(const json::Value& answer);
    void applyOutcome(bool won, const json::Value& answer);
    // The stage slots and the main progress that a battle's answer gives, whether or not the battle is fought.
    void applyProgress(const json::Value& answer);
    static void CallbackafterBattle();
    static void CallbackbattleShowReward();

    void CallbackDungeonBattleData(engine::Object* payload);
    void CallbackstartBattle();
    void callbackBattleOver(engine::Object* payload);
    void CallbackgetStarsSummary(engine::Object* payload);
    void CallbackRecevieAwardBox(engine::Object* payload);
    void CallbackgetDungeonRanking(engine::Object* payload);
    void CallbackCleanUp(engine::Object* payload);
    void CallbacknewTipsInfo(engine::Object* payload);

    void observeSlotFlow();
    void onStageLayout(engine::Object* payload);
    void onSlotFought(engine::Object* payload);
    void onSlotTaken(engine::Object* payload);
    void onActivityDungeons(engine::Object* payload);
    void onSlotsCollected(engine::Object* payload);
    void onQuickChallenge(engine::Object* payload);
    void readSlotsOrFinish(const json::Value& answer);
    void readStamina(const json::Value& answer) const;

    AllStarsState m_allStarsState;
    Stage m_stage;
    int m_challengeId = 0;
    bool m_won = false;
    bool m_mustWin = false;
    bool m_inBattle = false;
    StageSlots m_getItemList;
    TopStarRankStruct m_starRankingList;

    unsigned m_unPubTask = 0;
    unsigned m_unCampaigns = 0;
    unsigned m_unReadMail = 0;
    bool m_hasFishAward = false;
    unsigned m_unCheckFriend = 0;

    StageLayout m_stageLayout;
    int m_retainDungeon = 0;
    int m_retainSlot = 0;
    std::string m_finishAward;
    std::vector<CampaignDungeonMsg> m_campaignDungeonMsg;
    std::set<int> m_cacheSlot;  // picked up, and not yet reported
};

inline WorldMapModule& campaign() {
    return *WorldMapModule::getInstance();
}
