#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/Notifications.h"
#include "base/RetCode.h"
#include "engine/render/Geometry.h"
#include "features/battle/sim/BattleDelegate.h"
#include "features/battle/sim/rules/BattleField.h"
#include "features/battle/sim/rules/BattleOneAttack.h"

class PropMes;
class SkillMes;

/// Everything about the current battle. A game mode hands it the server's description, sets its callbacks and flags and
/// posts Event::BattleDataReady; the battle screen reads it, draws its steps from BattleControl and leaves the outcome.
class BattleModule : public Model<BattleModule> {
public:
    using Callback = std::function<void()>;
    using Skills = std::vector<engine::RefPtr<SkillMes>>;
    using Items = std::vector<engine::RefPtr<PropMes>>;

    /// A card that is shown beside the fighters.
    struct Card {
        int kind = 0;
        int id = 0;
    };

    /// How many attacks on the player are remembered.
    static constexpr int kBeBattledSlots = 3;

    // Handing a battle over.

    /// Builds the fighters, seeds BattleControl and clears the guide, epic and scripted flags. Returns the "ret" of the
    /// description, or E_FAIL for a battle that cannot be fought; anything but OK leaves the previous battle in place.
    RetCode setBattleFieldMessage(const json::Value& battleInfo, bool unused = true);
    /// The server's own run of the battle. It only decides which animations are loaded; it is never played.
    void setBattleQueueMessage(const json::Value& battleRecord);
    void setBattleOverCall(Callback callback) { m_battleOverCall = std::move(callback); }
    void setShowBattleOverCall(Callback callback) { m_showBattleOverCall = std::move(callback); }
    void setBattleOverDelegate(BattleDelegate* delegate);
    /// The stage must be won.
    void setIsGuideBattle(bool guide) { m_isGuideBattle = guide; }
    /// Also makes the battle a scripted one, whatever the argument.
    void setIsEpicBattle(bool epic);
    void setIsCustomBattle(bool custom) { m_isCustomBattle = custom; }
    /// The replay of an attack on the player.
    void setIsSeeBack(bool seeBack) { m_isSeeBack = seeBack; }

    // While it runs.

    /// Enters the battle scene when `first`, else asks for the next wave. A field that cannot be fought never reaches
    /// the scene: the battle is refused, and the player stays where they were.
    void beginBattle(bool first, bool keep);
    bool canBeFought() const { return m_field.canBeFought(); }
    /// In the order sent. They last until the next hand-over: keep a place, not a pointer.
    std::vector<BattlePlayer>& getAllPlayer() { return m_field.getAllPlayer(); }
    /// Null for an empty place.
    BattlePlayer* getPlayer(int place) { return m_field.getPlayer(place); }
    /// The skills of the fighter at that place, for display.
    const Skills& getSkillMesArray(int place) const;
    const HeroShowAttri* getHeroattri(int place) const { return m_field.getHeroattri(place); }
    /// Both sides share one set of numbers for each id, so the place makes no difference. Null for an unknown id.
    const BattleSkillConfig* getSkillConfig(int skillID, int /*place*/) const { return m_field.findSkill(skillID); }
    const BattleSkillConfig* getSkillConfigByType(SpecType type, int place) const;
    unsigned getRandomFactor() const { return m_randomFactor; }
    BattleDelegate* getBattleOverDelegate() const { return m_battleOverDelegate; }

    bool getIsPVP() const { return m_isPvpBattle; }
    bool getIsEpicBattle() const { return m_isEpicBattle; }
    bool getIsguideBattle() const { return m_isGuideBattle; }
    bool getIsTimeOut() const { return m_isTimeOut; }
    bool isCustomBattle() const { return m_isCustomBattle; }
    bool isSeeBack() const { return m_isSeeBack; }

    /// 0 to 2; stored for each game server.
    int getSpeedNum() const { return m_speedNum; }
    void setQuickPlay(int speedNum);

    /// Notes a skill whose animations the battle screen unloads at the end.
    void addOneSkillAni(int skillID) { m_field.addOneSkillAni(skillID); }
    const std::vector<int>& getBattlUseSkillID() const { return m_field.getBattlUseSkillID(); }
    /// The buffs met in the server's record.
    const std::vector<int>& getAllBuffID() const { return m_allBuffID; }
    const std::vector<BattleOneAttack>& getAttackArray() const { return m_attackArray; }

    /// The left stand, the right stand and the middle of the stage.
    std::array<engine::Vec2, 3> getCardPlaceArray() const;
    /// How much higher everything stands on a tall screen.
    int getAddHeight() const;

    // When it ends.

    void setIsWin(int isWin) { m_isWin.set(isWin); }
    int getIsWin() const { return m_isWin.get(); }
    /// The mode hands over the answer to its result request: the items go into the bag and the result is shown.
    void showBattleOverRewardMes(const json::Value& answer);
    /// The bag places of those items.
    const std::vector<int>& getRewardArray() const { return m_rewardArray; }
    void UIBattleOver();
    void UIShowBattleOver();
    /// Clears the lists of the battle, and the revenge list, when the battle scene is left.
    void removeAllRes();

    // Scripted battles: the screen plays a list of steps instead of the simulation.

    void loadingBattle(const std::string& name);
    void addCustomizationBattle(std::string_view script);
    void setCustomText(std::string text) { m_customText = std::move(text); }
    const std::string& getCustonText() const { return m_customText; }
    /// The next step; past the last one, a lost battle.
    BattleOneAttack getCustomAttack();
    int getNowCustomNum() const;
    int getCustomBattleCount() const { return json::size(m_customBattleList); }
    bool isHaveNextCustomBattle();
    void startCustomBattle();
    void loadingBattleSkill();

    // Attacks on the player, and revenge.

    int getTotalBeBattledCount() const { return m_totalBeBattledCount; }
    /// The slot that the next attack goes to.
    int getNowBeBattledCount() const { return m_nowBeBattledIndex; }
    /// The "battle_info" of a slot.
    json::Value getBeBattledCardValue(int index) const;
    /// The "battle_record" of a slot.
    json::Value getBeBattledListValue(int index) const;
    std::uint64_t getUserID(int index) const;
    bool isHaveRevengeByIndex(int index) const;
    void setIsHaveRevenge(int index, bool haveRevenge);
    void setIsRevenge(int marker) { m_isRevenge = marker; }
    int getIsRevenge() const { return m_isRevenge; }
    /// The decimal user ids of the attackers, one for each attack.
    const std::vector<std::string>& getEnemyArray() const { return m_enemyArray; }
    void removeOneEnemyByID(std::uint64_t userID);
    /// For another role: its attacks are not this one's, and its realm has a battle speed of its own.
    void forgetRole();

    // The reward of a fight between players.

    void setPVPType(int pvpType) { m_pvpType = pvpType; }
    void sendMesPvPRewards();
    PropMes* getPvpAwardMes() const;
    Items getPvpAwardArray() const;

    // Battles in waves, with side cards and rewards of their own. No mode fills these in.

    void sendMesNextBattle();
    const std::vector<int>& getNeedSkillID() const { return m_needSkillID; }
    bool isHaveThisSkill(int skillID) const;
    const std::vector<Card>& getCardArray() const { return m_cardArray; }
    const std::vector<Card>& getBattleAllData();
    const Card* getCardData(int /*place*/) const { return nullptr; }
    int getMonsterID() const;
    int getStageID() const { return getMapID(); }
    int getMapID() const { return 0; }
    int getNowWaveNum() const { return 0; }
    int nextBattleState() const { return 0; }
    bool isHaveNextBattle() const { return false; }
    bool getIsNewbie() const { return false; }
    int maxCastNum(int) const { return 0; }
    json::Value getOtherPlayer() const { return {}; }
    std::string getOtherPlayerName() const { return {}; }
    int getOtherPlayerSex() const { return 0; }
    int getRewardGold() const { return 0; }
    int getRewardExp() const { return 0; }
    int getRewardExGold() const { return 0; }
    int getRewardExExp() const { return 0; }
    int getRewardDiamond() const { return 0; }
    int getRewardExDiamond() const { return 0; }
    int getRewardPloit() const { return 0; }
    int getRewardExPloit() const { return 0; }
    void setOtherPlayerAvatar() {}
    void serverPushMes() {}
    void addBattleField() {}
    void addBattleQueue() {}

private:
    friend Singleton;
    BattleModule();

    void readDisplayedSkills(const json::Value& side);
    void readRecordedStep(const json::Value& recorded);
    BattleHarmValue readRecordedHarm(const json::Value& recorded);
    int recordedPlace(int place) const;
    bool handOverListedBattle();
    void CallbackshowBeatOver();
    void CallbackbeatFinish();
    void beBattledMesCall(engine::Object* payload);
    void PVPRewardCall(engine::Object* payload);

    BattleField m_field;
    std::array<Skills, kPlaceCount> m_skillMesArrays;
    unsigned m_randomFactor = 0;
    MaskedInt m_isWin;
    BattleDelegate* m_battleOverDelegate = nullptr;
    Callback m_battleOverCall;
    Callback m_showBattleOverCall;
    bool m_isPvpBattle = false;
    bool m_isGuideBattle = false;
    bool m_isEpicBattle = false;
    bool m_isCustomBattle = false;
    bool m_isSeeBack = false;
    bool m_isTimeOut = false;
    int m_speedNum = 0;

    std::vector<BattleOneAttack> m_attackArray;
    std::vector<int> m_allBuffID;
    std::vector<int> m_needSkillID;
    std::vector<Card> m_cardArray;
    std::vector<int> m_rewardArray;

    json::Value m_customScript;
    int m_customStepIndex = 0;
    int m_customNum = 0;
    std::string m_customText;
    json::Value m_customBattleList;
    int m_customBattleIndex = 0;

    json::Value m_beBattledList;
    int m_totalBeBattledCount = 0;
    int m_nowBeBattledIndex = 0;
    int m_isRevenge = 0;
    std::vector<std::string> m_enemyArray;

    int m_pvpType = 0;
    engine::RefPtr<PropMes> m_pvpAward;
    Items m_pvpAwardArray;
};
