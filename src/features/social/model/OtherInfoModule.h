#pragma once

#include <string>
#include <vector>

#include "base/ArenaGrade.h"
#include "base/Notifications.h"
#include "data/player/GuildMes.h"
#include "features/battle/sim/BattleDelegate.h"
#include "features/social/model/CSumHeroMsg.h"
#include "features/social/model/UserId.h"

// Another player: the profile that was last looked at, and the battles fought against them outside the arenas.
class OtherInfoModule : public Model<OtherInfoModule>, public BattleDelegate {
public:
    enum class BattleType : int {
        Tavern = 1,
        Revenge = 4,
        TavernBrawl = 6,  // in the tavern, while both take part in the brawl
        BrawlChallenge = 7,
        BrawlRevenge = 8,
    };

    // Another role signed in: no profile was looked at and no challenge fought.
    void forgetRole();

    // Profiles. Event::ProfileReady follows; for the player's own id, before this returns.
    void getOtherUserInfo(UserId userId);
    // Copies the line-up's attributes from the bag into the player's own profile.
    void showSelfAttributions();
    void setSign(const std::string& text);

    const std::string& getName() const { return m_profile.name; }
    int getLevel() const { return m_profile.level; }
    int getVipLevel() const { return m_profile.vipLevel; }
    // The record from which a screen builds the figure.
    const json::Value& getAvatar() const { return m_profile.avatar; }
    const std::vector<CSumHeroMsg>& getSumHeroMsg() const { return m_profile.heroes; }
    const std::string& getSignature() const { return m_profile.signature; }
    ArenaGrade getSPVPRank() const { return m_profile.grade; }
    unsigned getGradeTimes() const { return m_profile.gradeTimes; }
    unsigned getGradeWinTimes() const { return m_profile.gradeWinTimes; }
    // Never null.
    const GuildMes* getGuildInfo() const { return m_profile.guild; }

    // Challenges (OtherInfoModuleChallenge.cpp)
    void getPubBattleDataRequest(UserId destUserId, BattleType type);
    // Asks for a battle that the server fights and settles by itself.
    void startChallenge(UserId destUserId, BattleType type);

    // Of the current or last challenge. The battle itself always sees type 0.
    UserId getChallengedId() const { return m_challengedId; }
    BattleType getChallengeType() const { return m_challengeType; }
    // Each is from the last result that had it.
    unsigned getIncBrawlCredit() const { return m_incBrawlCredit; }
    unsigned getBrawlDiffProp() const { return m_brawlDiffProp; }
    unsigned getBrawlProp() const { return m_brawlProp; }

    void sendBattleOver(bool win, unsigned randomFactor) override;
    void sendFriendRequest(bool arenaWin) override;
    bool isPVP() override { return true; }

private:
    struct Profile {
        std::string name;
        int level = 0;
        int vipLevel = 0;
        json::Value avatar;
        std::vector<CSumHeroMsg> heroes;
        std::string signature;
        ArenaGrade grade = 0;
        unsigned gradeTimes = 0;
        unsigned gradeWinTimes = 0;
        engine::RefPtr<GuildMes> guild = engine::makeRef<GuildMes>();
    };

    friend Singleton;
    OtherInfoModule();

    void fillOwnProfile();
    void onProfile(engine::Object* payload);
    void onSignature(engine::Object* payload);

    void onChallengeAccepted(engine::Object* payload);
    void onChallengeResult(engine::Object* payload);
    void onSettledBattle(engine::Object* payload);
    void holdResult(const json::Value& answer);
    void showResult();
    void battleExit();

    Profile m_profile;

    UserId m_challengedId = 0;
    BattleType m_challengeType = BattleType::Tavern;
    bool m_won = false;
    json::Value m_award;
    int m_winStreak = 0;
    unsigned m_incBrawlCredit = 0;
    unsigned m_brawlDiffProp = 0;
    unsigned m_brawlProp = 0;
};
