#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Json.h"
#include "base/Notifications.h"
#include "base/RetCode.h"
#include "features/shop/model/ShopItem.h"
#include "features/shop/model/StoreType.h"

class VNAlertView;
enum class VNAlertButtonType : int;

// The offers of the three stores, and the charge of diamonds: from the store channel's payment to the server's
// confirmation, with retries, and with a restore after a restart.
class ShopModule : public Model<ShopModule> {
public:
    void getItems(StoreType store);
    void buy(StoreType store, int index);
    void refreshMysteryStore(RefreshType type, CurrencyType currency, int cost, bool useRefreshStone, StoreType store);
    void clearItems(StoreType store);
    void clearAllItems();

    const ShopItems& offers(StoreType store) const;
    // Another role signed in: no store's offers are known until they are asked for. A charge under way is the
    // store's own, and stays.
    void forgetRole();
    // Null for an index outside the store's list.
    ShopItem* offerAt(StoreType store, int index) const;
    // The seconds until a mystery store restocks, as of its last answer.
    int freezeTime(StoreType store) const;

    // Charging (ShopModuleCharge.cpp)
    void chargeStart(int packId);
    // Reports a payment to the server.
    void charge(int packId, const std::string& tradeId);
    // Reports the SavedTrade again.
    void chargeRestore();
    const std::string& getChargingTradeId() const { return m_chargingTradeId; }
    void setChargingTradeId(std::string tradeId) { m_chargingTradeId = std::move(tradeId); }
    // An abandoned payment is only worth an alert while the recharge screen is open.
    void setAlertsOnPayQuit(bool alerts) { m_alertsOnPayQuit = alerts; }

private:
    struct Store {
        ShopItems offers;
        int freezeTime = 0;
    };

    friend Singleton;
    ShopModule();

    void netLoadShopListFinish(engine::Object* payload);
    void netBuyFinish(engine::Object* payload);
    void netRefreshFinish(engine::Object* payload);
    void restock(StoreType store, const json::Value& answer);
    void countPurchase(const json::Value& answer);

    void chargePaySuccess(engine::Object* payload);
    void chargePayQuit(engine::Object* payload);
    void netChargeFinish(engine::Object* payload);
    void completeCharge(const json::Value& answer);
    void failCharge(RetCode code);
    void endAttempt();
    void retry();
    void sessionEnded();
    VNAlertView* ask(const char* textKey, VNAlertButtonType look, int tag);
    void alertViewClickOk(VNAlertView* alert);
    void alertViewClickCancel(VNAlertView* alert);

    std::map<StoreType, Store> m_stores{
        {StoreType::Normal, {}}, {StoreType::MysteryHero, {}}, {StoreType::MysteryItem, {}}};

    bool m_chargePending = false;
    std::int64_t m_chargeStartTime = 0;
    int m_chargingPackId = 0;
    std::string m_chargingTradeId;
    bool m_restoring = false;
    bool m_alertsOnPayQuit = false;
};

inline ShopModule& shop() {
    return *ShopModule::GetInstance();
}
