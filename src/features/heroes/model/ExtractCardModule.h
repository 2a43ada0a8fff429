#pragma once

#include <map>

#include "base/Json.h"
#include "base/Notifications.h"

enum class Altar : int { Equipment = 0, Sword = 1, Legendary = 2 };

// One altar's terms, as the server last sent them.
struct ExtractCardCost {
    int m_altarId = 0;
    int m_callCost = 0;
    int m_cdTime = 0;  // seconds to the next free draw; it is not counted down here
    int m_tenCallCost = 0;
    int m_specRemainTimes = 0;  // draws left until a guaranteed card
};

// The card draw: the altars' terms, and the request that draws. What was won is in UserInfo::getChangedInfo().
class ExtractCardModule : public Model<ExtractCardModule> {
public:
    void getAllMes();
    // Another role signed in: no altar's terms are known until they are asked for.
    void forgetRole() { m_costDict.clear(); }
    // Nothing is sent for a diamond altar whose terms are unknown.
    void sendMesExchangeCard(int swords, Altar callType, bool tenCall);

    // All zeros for an altar that the server has not listed.
    ExtractCardCost termsOf(Altar altar) const;

    int getEquipCostDiamond() const { return termsOf(Altar::Equipment).m_callCost; }
    int getEquipTime() const { return termsOf(Altar::Equipment).m_cdTime; }
    int getEquipTenCostDiamond() const { return termsOf(Altar::Equipment).m_tenCallCost; }
    int getEquipSpecRemainTimes() const { return termsOf(Altar::Equipment).m_specRemainTimes; }
    int getXiYouCostDiamond() const { return termsOf(Altar::Sword).m_callCost; }
    int getXiYouTime() const { return termsOf(Altar::Sword).m_cdTime; }
    int getChuanShuoCostDiamond() const { return termsOf(Altar::Legendary).m_callCost; }
    int getChuanShuoTime() const { return termsOf(Altar::Legendary).m_cdTime; }
    int getTenCost() const { return termsOf(Altar::Legendary).m_tenCallCost; }
    int getGaojiSpecRemainTimes() const { return termsOf(Altar::Legendary).m_specRemainTimes; }
    int getCanGetHighCardNum() const { return getGaojiSpecRemainTimes(); }

private:
    friend Singleton;
    ExtractCardModule();

    void onAltarList(engine::Object* payload);
    void onDrawn(engine::Object* payload);
    void updateTerms(const json::Value& answer);

    std::map<Altar, ExtractCardCost> m_costDict;
};
