#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Notifications.h"

// One competitor of the tavern brawl, or one who robbed the player of credits.
struct BrawlUserInfo {
    std::uint64_t uid = 0;
    std::string nickname;
    unsigned battleIndex = 0;
    unsigned curCredit = 0;
    unsigned ranking = 0;  // from 0
    unsigned level = 0;
    unsigned grabCredit = 0;  // in a rob record: what this one took

    static BrawlUserInfo setWithCSJson(const json::Value& record);
    std::uint64_t getuid() const { return uid; }
    const std::string& getnickname() const { return nickname; }
    unsigned getbattleIndex() const { return battleIndex; }
    unsigned getcurCredit() const { return curCredit; }
    unsigned getRanking() const { return ranking; }
    unsigned getLevel() const { return level; }
    unsigned getgrabCredit() const { return grabCredit; }
};

// The brawl's phase, as the server says it.
enum class BrawlState : int { Ended = 1, TakeIn = 2, Fighting = 3, NotOpen = 4 };
enum class BrawlApplyMode : int { Normal = 1, Diamonds = 2 };

// The tavern brawl as the server last told it: its phase, the player's standing, today's competitors (fetched ten
// places at a time), yesterday's final list, and who robbed the player today and yesterday.
class PVPTavernActModule : public Model<PVPTavernActModule> {
public:
    using Competitors = std::map<unsigned, BrawlUserInfo>;  // by place, from 0

    // Absent until the first answer of its kind.
    const std::optional<Competitors>& getTodayCompeteDic() const { return m_today; }
    void setTodayCompeteDic(Competitors competitors) { m_today = std::move(competitors); }
    const std::optional<Competitors>& getYesterdCompeteDic() const { return m_yesterday; }
    void setYesterdCompeteDic(Competitors competitors) { m_yesterday = std::move(competitors); }
    const std::optional<std::vector<BrawlUserInfo>>& getTodayRecordArray() const { return m_todayRecords; }
    void setTodayRecordArray(std::vector<BrawlUserInfo> records) { m_todayRecords = std::move(records); }
    const std::optional<std::vector<BrawlUserInfo>>& getYesterdayRecordArray() const { return m_yesterdayRecords; }
    void setYesterdayRecordArray(std::vector<BrawlUserInfo> records) { m_yesterdayRecords = std::move(records); }
    std::string getTitle() const { return m_title; }
    unsigned getCurCredit() const { return m_credits; }
    // From 0; -1 when the player does not take part.
    int getRanking() const { return m_ranking; }
    int getBState() const { return m_state; }
    bool getAwardRecved() const { return m_awardReceived; }

    // Places start to end - 1. From place 0 the list starts afresh; (0, 0) asks for the player's own standing only.
    void getTodayCompete(int start, int end);
    void getYesterdayCompete();
    void getTodayRecord();
    void getYesterdayRecord();
    void getTakeIn(BrawlApplyMode mode);
    void getExchangePubBrawlAward();
    // Only asks the brawl screen to open the records, which fetch themselves.
    void getRobRecord();

    // Another role signed in: nothing is known of the brawl, as at the first start.
    void forgetRole();

private:
    friend Singleton;
    PVPTavernActModule();

    void onToday(engine::Object* payload);
    void onYesterday(engine::Object* payload);
    void onRecords(std::optional<std::vector<BrawlUserInfo>>& records, engine::Object* payload);
    void onTakenIn(engine::Object* payload);
    void onExchanged(engine::Object* payload);

    std::optional<Competitors> m_today;
    std::optional<Competitors> m_yesterday;
    std::optional<std::vector<BrawlUserInfo>> m_todayRecords;
    std::optional<std::vector<BrawlUserInfo>> m_yesterdayRecords;
    std::string m_title;
    unsigned m_credits = 0;
    int m_ranking = -1;
    int m_state = 0;
    bool m_awardReceived = false;
};
