#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "base/ArenaGrade.h"
#include "base/CurrencyType.h"
#include "base/Notifications.h"
#include "base/RetCode.h"
#include "data/player/BonusSource.h"
#include "data/player/GuildMes.h"
#include "data/player/userChangedInfo.h"

// The design tables that the server can replace.
enum class TableNO : int { PowerUpCost = 1 };

enum class PACKAGE_REQUEST_TYPE : int {};

// The client's copy of the signed-in player. The server is the authority: answers overwrite what is here.
// The setters of experience, gold, diamonds, stamina and energy tell the header to redraw.
class UserInfo : public Model<UserInfo> {
public:
    static constexpr int kMaxLevel = 100;

    // Signing in (UserInfoLogin.cpp)
    void login();
    void registerUser();
    // Loads the player, once the role exists.
    void startGetBaseInfo();
    void getUserInfo();
    void initUserInfo(const Json::Value& answer);
    // The next login counts as another role's, whatever its realm and player: for a host whose server starts afresh.
    void forgetWhoSignedIn() { m_role.reset(); }
    // The rest is read afresh from every login's answer, except what is kept between logins of the same role.
    void forgetRole() { m_fighting.clear(); }
    // Runs whenever a login has loaded everything, for as long as `target` lives. Replaces the earlier callback.
    void addLoginCallback(engine::Object* target, std::function<void()> callback);
    // The connected server's host: 0 on success, -1 when there is none.
    int getIP(std::string& host) const;

    // Awards (UserInfoAward.cpp). Their amounts are new totals; getChangedInfo() then has the gains.
    void addAwardInfo(const Json::Value& award, BonusSource source = Bonus_system, bool unexpected = false);
    void addAwardInfoLua(const std::string& text, BonusSource source = Bonus_system, bool unexpected = false);

    // Requests
    void buyStamina();
    void queryRemainderTimesBuy();
    void buySword();
    void getTableDataRequest(TableNO table);
    // The whole bag arrives with the login, so this asks for nothing and never calls back.
    void getPackageInfo(PACKAGE_REQUEST_TYPE, void (*)()) {}

    // Changes to the client's copy alone
    void addExp(int amount);
    void addGold(std::int64_t amount);
    void addDiamond(int amount);
    void addJade(std::int64_t amount);
    void addStamina(int amount);
    void addEnergy(int amount);
    // Gold, diamonds or jade.
    void addCost(CurrencyType currency, std::int64_t amount);
    // Those three, or prestige.
    void setCost(CurrencyType currency, std::int64_t total);
    std::int64_t getBalance(CurrencyType currency) const;

    // The experience gained inside the current level.
    std::uint64_t getCurLevelExp() const;

    // The fighting power of one place in the line-up, and of all three.
    int getFighting(int stagePos) const;
    void setFighting(int stagePos, int power) { m_fighting[stagePos] = power; }
    int getTotalFighing() const;

    // Stamina and energy. The times are the server's, in seconds, of the last point regained.
    int getCurStamina() const { return m_stamina.current; }
    void setCurStamina(int value);
    int getTotalStamina() const { return m_stamina.limit; }
    void setTotalStamina(int value) { m_stamina.limit = value; }
    std::int64_t getLastCalcStaminaTime() const { return m_stamina.lastCredit.value_or(0); }
    void setLastCalcStaminaTime(std::int64_t value) { m_stamina.lastCredit = value; }
    int getCurEnergy() const { return m_energy.current; }
    void setCurEnergy(int value);
    int getTotalEnergy() const { return m_energy.limit; }
    void setTotalEnergy(int value) { m_energy.limit = value; }
    std::int64_t getLastCalcEnergyTime() const { return m_energy.lastCredit.value_or(0); }
    void setLastCalcEnergyTime(std::int64_t value) { m_energy.lastCredit = value; }
    // Credits at once what the next tick would: for a game that comes back to the foreground, whose clock has run on
    // while nothing ticked, so that the header shows what the server holds in the first frame.
    void creditWhatIsDue() { regenerate(); }

    // Account and session
    std::int64_t getUserId() const { return m_userId; }
    std::int64_t getCheckCode() const { return m_checkCode; }
    const std::string& getUserName() const { return m_userName; }
    void setUserName(std::string value) { m_userName = std::move(value); }
    const std::string& getPasswd() const { return m_passwd; }
    void setPasswd(std::string value) { m_passwd = std::move(value); }
    // The channel's account; empty until the channel has signed the player in.
    std::optional<std::string> getUniID() const { return m_uniID; }
    void setUniID(std::optional<std::string> value) { m_uniID = value; }
    std::optional<std::string> getUniToken() const { return m_uniToken; }
    void setUniToken(std::optional<std::string> value) { m_uniToken = value; }
    unsigned getChannelNum() const { return m_channelNum; }
    void setChannelNum(unsigned value) { m_channelNum = value; }
    int getServerID() const { return m_serverID; }
    void setServerID(int value) { m_serverID = value; }
    const std::string& getServerName() const { return m_serverName; }
    void setServerName(std::string value) { m_serverName = std::move(value); }
    int getZoneId() const { return m_zoneId; }
    void setZoneId(int value) { m_zoneId = value; }
    bool getHasRole() const { return m_hasRole; }
    void setHasRole(bool value) { m_hasRole = value; }
    int getSubVersion() const { return m_subVersion; }
    void setSubVersion(int value) { m_subVersion = value; }
    int getGetRet() const { return m_getRet; }

    // The role
    const std::string& getNickName() const { return m_nickName; }
    void setNickName(std::string value) { m_nickName = std::move(value); }
    bool getSex() const { return m_sex; }
    void setSex(bool value) { m_sex = value; }
    const std::string& getSignature() const { return m_signature; }
    void setSignature(std::string value) { m_signature = std::move(value); }
    int getTitleId() const { return m_titleId; }
    int getProId() const { return m_proId; }
    int getPorportraitId() const { return m_porportraitId; }
    int getLevel() const { return m_level; }
    std::int64_t getUserExp() const { return m_userExp; }
    void setUserExp(std::int64_t value);
    // The experience that the current level spans.
    std::int64_t getTotalExp() const { return m_totalExp; }
    int getStrength() const { return m_strength; }
    void setStrength(int value) { m_strength = value; }
    int getAgility() const { return m_agility; }
    void setAgility(int value) { m_agility = value; }
    int getIntelligence() const { return m_intelligence; }
    void setIntelligence(int value) { m_intelligence = value; }
    int getBattleEffect() const { return m_battleEffect; }
    // Never null.
    GuildMes* getGuildInfo() const { return m_guildInfo; }
    void setGuildInfo(GuildMes* value) { m_guildInfo = value; }

    // Wealth
    std::int64_t getUserGold() const { return m_userGold; }
    void setUserGold(std::int64_t value);
    int getDiamond() const { return m_diamond; }
    void setDiamond(int value);
    std::int64_t getPrestige() const { return m_prestige; }
    void setPrestige(std::int64_t value) { m_prestige = value; }
    std::int64_t getJade() const { return m_jade; }
    void setJade(std::int64_t value) { m_jade = value; }
    int getSword() const { return m_sword; }
    void setSword(int value) { m_sword = value; }
    // Hero experience in store.
    std::int64_t getExpPotion() const { return m_expPotion; }
    void setExpPotion(std::int64_t value) { m_expPotion = value; }
    unsigned getKnowledge() const { return m_knowledge; }
    void setKnowledge(unsigned value) { m_knowledge = value; }
    int getVipLevel() const { return m_vipLevel; }
    int getChargedDiamond() const { return m_chargedDiamond; }
    void setChargedDiamond(int value) { m_chargedDiamond = value; }
    // One state for each row of the charge table.
    const std::vector<int>& getChargedState() const { return m_chargedState; }
    void setChargedState(std::vector<int> value) { m_chargedState = std::move(value); }
    int getCurEquipColum() const { return m_curEquipColum; }
    int getValidBackpackColumns() const { return m_validBackpackColumns; }

    // Progress
    int getMainProgress() const { return m_mainProgress; }
    void setMainProgress(int value) { m_mainProgress = value; }
    int getCountryID() const { return m_countryID; }
    void setCountryID(int value) { m_countryID = value; }
    int getStageID() const { return m_stageID; }
    void setStageID(int value) { m_stageID = value; }
    int getStageDegree() const { return m_stageDegree; }
    void setStageDegree(int value) { m_stageDegree = value; }
    int getMissionID() const { return m_missionID; }
    void setMissionID(int value) { m_missionID = value; }
    int getTotalStar() const { return m_totalStar; }
    void setTotalStar(int value) { m_totalStar = value; }
    int getTotalHearts() const { return m_totalHearts; }
    void setTotalHearts(int value) { m_totalHearts = value; }
    // Church breakthroughs made, and the price of the next.
    int getBreakNumber() const { return m_breakNumber; }
    void setBreakNumber(int value) { m_breakNumber = value; }
    int getBreakCost() const { return m_breakCost; }
    void setBreakCost(int value) { m_breakCost = value; }
    // The last research option that is open.
    unsigned getMaxValidTranId() const { return m_maxValidTranId; }
    void setMaxValidTranId(unsigned value) { m_maxValidTranId = value; }
    // The fishery where the player sits; 0 for none.
    int getFgIdx() const { return m_fgIdx; }
    void setFgIdx(int value) { m_fgIdx = value; }

    // Arenas and the tavern
    int getSPVPRank() const { return m_spvpRank; }
    void setSPVPRank(int value) { m_spvpRank = value; }
    int getSPVPOldRank() const { return m_spvpOldRank; }
    void setSPVPOldRank(int value) { m_spvpOldRank = value; }
    int getRemainderPVP() const { return m_remainderPVP; }
    void setRemainderPVP(int value) { m_remainderPVP = value; }
    int getAvalidBuyPvpTimes() const { return m_avalidBuyPvpTimes; }
    void setAvalidBuyPvpTimes(int value) { m_avalidBuyPvpTimes = value; }
    std::int64_t getLastPVPTime() const { return m_lastPVPTime; }
    void setLastPVPTime(std::int64_t value) { m_lastPVPTime = value; }
    ArenaGrade getAreanGrade() const { return m_areanGrade; }
    void setAreanGrade(ArenaGrade value) { m_areanGrade = value; }
    unsigned getGradeCredit() const { return m_gradeCredit; }
    void setGradeCredit(unsigned value) { m_gradeCredit = value; }
    unsigned getPlayArenaGradeTimes() const { return m_playArenaGradeTimes; }
    void setPlayArenaGradeTimes(unsigned value) { m_playArenaGradeTimes = value; }
    unsigned getPlayArenaGradeWinTimes() const { return m_playArenaGradeWinTimes; }
    void setPlayArenaGradeWinTimes(unsigned value) { m_playArenaGradeWinTimes = value; }
    int getPubConWin() const { return m_pubConWin; }
    void setPubConWin(int value) { m_pubConWin = value; }
    // The player's state in the brawl.
    unsigned getEUserState() const { return m_brawlState; }
    void setEUserState(unsigned value) { m_brawlState = value; }

    // The last award and the last battle
    // Null until the first award.
    userChangedInfo* getChangedInfo() const { return m_changedInfo; }
    void setChangedInfo(userChangedInfo* value) { m_changedInfo = value; }
    userChangedInfo* getunexpectedChangedInfo() const { return m_unexpectedChangedInfo; }
    void setunexpectedChangedInfo(userChangedInfo* value) { m_unexpectedChangedInfo = value; }
    bool getGrab() const { return m_grab; }
    void setGrab(bool value) { m_grab = value; }
    bool getKick() const { return m_kick; }
    void setKick(bool value) { m_kick = value; }
    // The prizes that the player missed.
    const Props& getnotGetReward() const { return m_notGetReward; }
    void setnotGetReward(Props value) { m_notGetReward = std::move(value); }

    // While this is set, the header is told to redraw every second.
    bool getUpdateHeadInfo() const { return m_updateHeadInfo; }
    void setUpdateHeadInfo(bool value) { m_updateHeadInfo = value; }
    // The answer to queryRemainderTimesBuy().
    int getLastStaminaTimes() const { return m_lastStaminaTimes; }
    void setLastStaminaTimes(int value) { m_lastStaminaTimes = value; }

private:
    // A store that regains one point each period, up to its limit, counted as the server counts it.
    struct Meter {
        int current = 0;
        int limit = 0;
        std::optional<std::int64_t> lastCredit;  // the server's time

        // The points due at `now`, which a tick credits at once: every whole period since the last credit, up to the
        // limit. A last credit ahead of now, as after the clock was set back, makes nothing due.
        int due(std::int64_t now, int period) const;
        // The last credit moves on by the periods credited, so the part of a period left over still counts.
        void credit(int points, int period);
        // A meter that falls is paid for as the server charges it: a full meter's clock stands still, so when it falls
        // below its limit one point at most can be due at once.
        void fall(std::int64_t now, int period);
        // Takes the server's total. The server credits what is due before it handles a request, so its total already
        // holds the points due now: those the tick has yet to credit move the last credit on first, as they did
        // there, and a total below the one held then is a fall.
        void take(int value, std::int64_t now, int period);
    };

    friend Singleton;
    UserInfo();

    void regenerate();
    void upgradeVip(int level);
    void CallbackBuyStamina(engine::Object* payload);
    void CallbackBuySword(engine::Object* payload);
    void CallBackGetTableData(engine::Object* payload);
    void payAsAnswered(const Json::Value& answer);

    void observeLogin();
    void loginReceive(engine::Object* payload);
    void refuseLogin(RetCode code);
    void enterGameServer(const Json::Value& answer);
    void registerPlayerCallBack(engine::Object* payload);
    void updateUserInfo(engine::Object* payload);
    void readBack(Command command);
    void readTotals(const Json::Value& answer);
    void forgetAnotherRole();
    void readRole(const Json::Value& answer);
    void readMeters(const Json::Value& answer);
    void readWealth(const Json::Value& answer);
    void readProgress(const Json::Value& answer);
    void readArenas(const Json::Value& answer);
    void CallbackStartStatics();
    void CallbackAddErrorNum(engine::Object* payload);
    void CallbackGetAllInitData();

    void applyExperience(const Json::Value& award, userChangedInfo& changes);
    int levelPercent() const;

    Meter m_stamina;
    Meter m_energy;
    std::map<int, int> m_fighting;

    engine::WeakPtr<engine::Object> m_loginTarget;
    std::function<void()> m_loginCallback;
    bool m_countingErrors = false;
    int m_initialDataErrors = 0;
    int m_readBacks = 0;  // user-info answers still to come that read the totals back, and nothing more

    std::int64_t m_userId = 0;
    std::int64_t m_checkCode = 0;
    std::string m_userName;
    std::string m_passwd;
    std::optional<std::string> m_uniID;
    std::optional<std::string> m_uniToken;
    unsigned m_channelNum = 0;
    int m_serverID = 0;
    std::string m_serverName;
    // The server that the game login on its way went to, until its answer comes. A press on a closed server while that
    // login is on its way changes the choice above, but not the server that answers.
    struct LoginServer {
        int id = 0;
        std::string name;
    };
    std::optional<LoginServer> m_loginServer;
    using Role = std::pair<int, std::int64_t>;  // the realm, and the player there
    std::optional<Role> m_role;                 // whose game the screens remember
    int m_zoneId = 0;
    bool m_hasRole = false;
    int m_subVersion = 0;
    int m_getRet = 0;
    std::string m_nickName;
    bool m_sex = false;
    std::string m_signature;
    int m_titleId = 0;
    int m_proId = 0;
    int m_porportraitId = 0;
    int m_level = 0;
    std::int64_t m_userExp = 0;
    std::int64_t m_totalExp = 0;
    int m_strength = 0;
    int m_agility = 0;
    int m_intelligence = 0;
    int m_battleEffect = 0;
    engine::RefPtr<GuildMes> m_guildInfo = engine::makeRef<GuildMes>();
    std::int64_t m_userGold = 0;
    int m_diamond = 0;
    std::int64_t m_prestige = 0;
    std::int64_t m_jade = 0;
    int m_sword = 0;
    std::int64_t m_expPotion = 0;
    unsigned m_knowledge = 0;
    int m_vipLevel = 0;
    int m_chargedDiamond = 0;
    std::vector<int> m_chargedState;
    int m_curEquipColum = 0;
    int m_validBackpackColumns = 0;
    int m_mainProgress = 0;
    int m_countryID = 0;
    int m_stageID = 0;
    int m_stageDegree = 0;
    int m_missionID = 0;
    int m_totalStar = 0;
    int m_totalHearts = 0;
    int m_breakNumber = 0;
    int m_breakCost = 0;
    unsigned m_maxValidTranId = 0;
    int m_fgIdx = 0;
    int m_spvpRank = 0;
    int m_spvpOldRank = 0;
    int m_remainderPVP = 0;
    int m_avalidBuyPvpTimes = 0;
    std::int64_t m_lastPVPTime = 0;
    ArenaGrade m_areanGrade = 0;
    unsigned m_gradeCredit = 0;
    unsigned m_playArenaGradeTimes = 0;
    unsigned m_playArenaGradeWinTimes = 0;
    int m_pubConWin = 0;
    unsigned m_brawlState = 0;
    engine::RefPtr<userChangedInfo> m_changedInfo;
    engine::RefPtr<userChangedInfo> m_unexpectedChangedInfo;
    bool m_grab = false;
    bool m_kick = false;
    Props m_notGetReward;
    bool m_updateHeadInfo = false;
    int m_lastStaminaTimes = 0;
};
