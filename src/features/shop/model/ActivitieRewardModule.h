#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"
#include "base/Notifications.h"
#include "features/shop/model/ActivityRecords.h"

enum class OnlineAwardPhase { Unknown, Waiting, Claimable, AllReceived };

// The timed activities and gifts: online, level, sign-in and login rewards, the charge ranking, the month card, the
// 98 gift, free stamina and the scripted activities. Screens read its fields; only answers change them.
class ActivitieRewardModule : public Model<ActivitieRewardModule> {
public:
    // Another role signed in: no award, gift or activity is known, as at the first start.
    void forgetRole();

    void getOnlineAwardStatus();
    void receiveOnlineAward();
    // The seconds until the next online award, never negative.
    std::int64_t getNowRemainTime() const;
    OnlineAwardPhase onlineAwardPhase() const;

    void getLevelRewardList();
    void receiveLevelAward(AwardState* entry);
    void getSignInRewardList();
    void receiveSignInAward(AwardState* entry);
    void getLoginRewardList();
    void receiveLoginAward(AwardState* entry);

    // With `open`, the ranking screen follows, or an alert when the activity is over.
    void getChargeActivityState(bool open);
    void getChargeActivityInfo();
    void exchangeChargeActivityAward(int pos);
    const std::string& getChargeActivetyStateStr() const { return m_chargeActivityState; }
    void setChargeActivetyStateStr(std::string text) { m_chargeActivityState = std::move(text); }
    const std::string& getChargeActivetyInfoStr() const { return m_chargeActivityInfo; }
    void setChargeActivetyInfoStr(std::string text) { m_chargeActivityInfo = std::move(text); }

    void getMonthCardInfo();
    void receiveMonthCardAward();
    void getGift98Info();
    void receiveGift98Award();
    void getFreeStaminaStatus();
    void recvFreeStamina();
    void getLuaActivities();

    std::uint64_t m_onlineRemainTime = 0;
    std::int64_t m_onlineStatusTime = 0;  // on monotonicNowTime(); 0 until a status has arrived
    unsigned m_nextAwardSeq = 0;          // 0 once every online award has been received
    AwardStates m_levelAwards;
    AwardStates m_signInAwards;
    AwardStates m_loginAwards;
    bool m_levelAllReceived = false;
    bool m_loginAllReceived = false;
    bool m_chargeActivityEnable = false;
    bool m_monthCardEnable = false;
    int m_monthCardRemainCount = 0;
    bool m_gift98Enable = false;
    static constexpr int kGift98Charge = 98;
    int m_gift98RemainAmount = kGift98Charge;  // diamonds still to charge
    bool m_freeStaminaEnable = false;
    LuaActivities m_luaActivities;

private:
    friend Singleton;
    ActivitieRewardModule();

    void observeRewardLists();
    void observeChargeRanking();
    void observeGifts();

    void readOnlineStatus(const json::Value& answer);
    void claim(Command command, AwardState* entry, json::Value body);
    bool acceptClaim(engine::Object* payload);
    void chargeActivityStateArrived(engine::Object* payload);
    void luaActivitiesArrived(engine::Object* payload);

    engine::RefPtr<AwardState> m_receivingAward;
    bool m_openChargeActivity = false;
    std::string m_chargeActivityState;
    std::string m_chargeActivityInfo;
};

inline ActivitieRewardModule& activities() {
    return *ActivitieRewardModule::getInstance();
}
