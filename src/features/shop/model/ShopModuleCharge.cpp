// The charge of a diamond pack: pay, report, retry, restore.

#include "base/Answer.h"
#include "base/Numbers.h"
#include "base/TarvelTime.h"
#include "base/Text.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/tables/ChargeTables.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/core/Scheduler.h"
#include "features/shop/model/ActivitieRewardModule.h"
#include "features/shop/model/SavedTrade.h"
#include "features/shop/model/ShopHooks.h"
#include "features/shop/model/ShopModule.h"
#include "net/Net.h"
#include "toolkit/VNAlertView.h"

namespace {

// The store may tell the server of a payment a little later than it tells us.
constexpr std::int64_t kRetryWindowSeconds = 30;
// The delay runs from the refusal, not from the previous report. With quick answers, about six
// retries fit into the 30-second window.
constexpr float kRetryDelaySeconds = 5;

// The tags tell the two questions apart, because both use the same OK handler.
constexpr int kReportAgainTag = 1;
constexpr int kDeleteTradeTag = 2;

using CheerLines = std::vector<std::string>;

// Null for an unknown pack; charge() and chargeRestore() then send nothing.
const ChargeConfig* packById(int id) {
    return ChargeConfigManager::getInstance()->getConfigByID(id);
}

json::Value report(const ChargeConfig& pack, const std::string& tradeId) {
    return json::object({{"diamond_pack_id", pack.ID},
                         {"num_diamonds", pack.diamond},
                         {"cost", pack.price},
                         {"transaction_id", tradeId}});
}

std::string diamondLine(const char* textKey, int diamonds) {
    return localized(textKey, localized("common_diamond"), diamonds);
}

// An item with an equipment type gets its quality in front of its name: quality 3 looks up
// "Equip_level_3". The count is shown only above 1.
std::string itemLine(const json::Value& item) {
    const auto& items = *EquipmentsConfigManager::getInstance();
    const int id = json::getInt(item, "id");
    const int count = json::getInt(item, "overlap_count");

    std::string name = items.getNameByID(id);
    if (items.getEquipTypeByID(id) != ITEN_UNDEFINED) {
        name = localized(formatText("Equip_level_%d", items.getQualityByID(id))) + name;
    }
    return count > 1 ? localized("showReward_firstCharge", name, count) : localized("showReward_firstCharge1", name);
}

// An award sent by mail is not added to the player here, as it would then count twice. Its
// diamonds still get a line, but its items do not.
void takeFirstAward(const json::Value& award, bool sentByMail, CheerLines& lines) {
    if (!sentByMail) UserInfo::getInstance()->addAwardInfo(award, Bonus_system);
    if (const int diamonds = json::getInt(award, "diamond"); diamonds > 0) {
        lines.push_back(diamondLine("showReward_firstCharge3x", diamonds));
    }
    if (sentByMail) return;
    for (const auto& item : json::elements(award, "item")) lines.push_back(itemLine(item));
}

// The difference is computed in 64 bits and then clamped, since an extreme level minus the current
// one could overflow an int. Going from level 3 to 5 gives 2. It is computed before the level is
// announced, so it compares against the level held until now.
void takeVipLevel(const json::Value& answer) {
    UserInfo& user = *UserInfo::getInstance();
    const int level = json::getInt(answer, "vip_level");
    // The server can send any level at all.
    const int levelsGained = clampedTo<int>(std::int64_t{level} - user.getVipLevel());
    post(Event::VipUpgraded, level);
    user.setChargedDiamond(json::getInt(answer, "charged_diamonds"));
    post(Event::ChargeCompleted, levelsGained);
}

void reportPayment(const ChargeConfig& pack) {
    VNAnalyze::pay(pack.price, shopHooks().cashSource(), pack.diamond);
    VNAnalyze::event("click_buy_deed", {{"price", num_to_str(pack.price)}, {"diamond", num_to_str(pack.diamond)}}, 1);
}

}  // namespace

// The pack is remembered here because the payment's success event brings only the trade ID.
void ShopModule::chargeStart(int packId) {
    m_chargingPackId = packId;
    post(Event::StartPayment, packId);
}

// The trade is saved before it is reported, so that a payment whose report gets lost with the app
// can still be restored after a restart.
void ShopModule::chargePaySuccess(engine::Object* payload) {
    setChargingTradeId(payloadText(payload));
    SavedTrade{m_chargingTradeId, m_chargingPackId}.save();
    charge(m_chargingPackId, m_chargingTradeId);
}

void ShopModule::chargePayQuit(engine::Object* payload) {
    if (!m_alertsOnPayQuit) return;

    // The alert is about this order, not a saved one that an earlier restore re-sent.
    m_restoring = false;
    setChargingTradeId(payloadText(payload));
    ask("shop_payQuit", VNAlertButtonType::Yes, kReportAgainTag);
}

// Serves first reports, retries and repeats after an alert. The first call of an attempt marks it
// pending and starts the retry window. While it is pending, further calls return before the start
// time is set, so retries cannot extend the window. Clearing m_restoring makes a failure count as
// one of a fresh payment.
void ShopModule::charge(int packId, const std::string& tradeId) {
    m_restoring = false;
    const ChargeConfig* pack = packById(packId);
    if (!pack) return;

    json::Value body = report(*pack, tradeId);
    body["platform"] = body["channel_num"] = UserInfo::getInstance()->getChannelNum();
    sendRequest(Command::ReportCharge, std::move(body), Cover::Hidden);
    if (m_chargePending) return;

    m_chargePending = true;
    postAfterRequests(Event::ChargeAttemptStarted);
    m_chargeStartTime = monotonicNowTime();
}

// Sends the saved trade without marking an attempt as pending, so no start event is posted. The
// answer arrives in netChargeFinish() like any other, and m_restoring then selects how
// failCharge() reacts. Nothing is sent when no order is saved or its pack is unknown.
void ShopModule::chargeRestore() {
    m_restoring = true;
    const SavedTrade trade = SavedTrade::load();
    const ChargeConfig* pack = packById(trade.packId);
    if (trade.orderId.empty() || !pack) return;

    m_chargingPackId = trade.packId;
    setChargingTradeId(trade.orderId);
    sendRequest(Command::ReportCharge, report(*pack, trade.orderId));
}

void ShopModule::retry() {
    engine::Scheduler::instance().unscheduleAll(this);
    charge(m_chargingPackId, getChargingTradeId());
}

// A refusal is retried until the window closes. With a start at 100, a refusal at 112 schedules a
// retry for 117, while one at 131 has used 31 seconds and fails with the server's code.
void ShopModule::netChargeFinish(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Fails);
    // An answer that cannot be read may still have shipped the order: the player is asked to report it again.
    if (!answer) return m_chargePending ? failCharge(RetCode::E_FAIL) : void();
    if (answer->ok()) return completeCharge(answer->body);

    const std::int64_t elapsed = monotonicNowTime() - m_chargeStartTime;
    if (elapsed >= kRetryWindowSeconds) return failCharge(answer->ret);
    engine::Scheduler::instance().scheduleOnce(this, "retry", kRetryDelaySeconds, [this] { retry(); });
}

// An ended session takes its queued requests with it, a report of this attempt among them, and a retry would go out
// without a session: the attempt would wait, behind its ring, for an answer that never comes. It fails now instead,
// and its alert offers to report the order again.
void ShopModule::sessionEnded() {
    if (!m_chargePending) return;
    // endAttempt() does not cancel a scheduled retry, which would otherwise report the order again
    // after the failure.
    engine::Scheduler::instance().unscheduleAll(this);
    failCharge(RetCode::E_FAIL);
}

void ShopModule::endAttempt() {
    m_chargePending = false;
    postAfterRequests(Event::ChargeAttemptEnded);
}

// Ends the attempt first, then applies the answer and collects the lines for a single cheer. The
// saved trade is forgotten last, so an interruption before that leaves it available for a restore.
void ShopModule::completeCharge(const json::Value& answer) {
    UserInfo& user = *UserInfo::getInstance();
    const bool monthCard = json::getBool(answer, "month_card");
    // A non-empty "mail_id" list means the first award comes by mail.
    const bool sentByMail = json::size(json::member(answer, "mail_id")) > 0;

    endAttempt();
    if (auto state = json::getInts(answer, "charged_state"); !state.empty()) user.setChargedState(std::move(state));
    if (monthCard) activities().getMonthCardInfo();
    activities().getGift98Info();

    CheerLines lines;
    if (const int bought = json::getInt(answer, "bought_diamonds"); bought > 0) {
        user.addDiamond(bought);
        lines.push_back(diamondLine("showReward_descript", bought));
    }
    takeVipLevel(answer);
    if (const ChargeConfig* pack = packById(m_chargingPackId)) reportPayment(*pack);
    if (json::has(answer, "first_award")) takeFirstAward(answer["first_award"], sentByMail, lines);
    if (sentByMail) lines.push_back(localized("showReward_vipAward"));
    if (monthCard) lines.push_back(localized("showReward_monthCard"));
    shopHooks().showCheer(lines);

    // The server's total replaces the local sum: with 100 held and 60 bought, addDiamond() gives
    // 160, but a "cur_diamond" of 190 makes it 190.
    user.setDiamond(json::getInt(answer, "cur_diamond"));
    SavedTrade::forget(m_chargingTradeId);
}

// A shipped order is finished, and an unknown order during a restore has nothing left to report,
// so both forget the saved trade after a plain notice. An unknown order right after a payment may
// just not have reached the server yet, so it stays saved and the player is asked to report it
// again, as for other errors.
void ShopModule::failCharge(RetCode code) {
    endAttempt();
    post(Event::ChargeFailed);

    const bool unknownOrder = code == RetCode::E_ORDER_NOT_EXIST;
    if (code == RetCode::E_ORDER_SHIPPED || (unknownOrder && m_restoring)) {
        const auto look = m_restoring ? VNAlertButtonType::Ok : VNAlertButtonType::Yes;
        VNAlertView::create(localized(unknownOrder ? "shop_payNoTradeId" : "shop_payTradeDone"), look, false, true);
        SavedTrade::forget(m_chargingTradeId);
        return;
    }

    VNAlertView* question = ask(unknownOrder ? "shop_paySuccessButChargeError" : "shop_payNetError",
                                VNAlertButtonType::Yes, kReportAgainTag);
    // Only a restored trade offers deletion when the player cancels; a fresh payment stays saved.
    if (m_restoring)
        question->addAlertCancelFullEvent(this, [this](VNAlertView* alert) { alertViewClickCancel(alert); });
}

// Wires the OK button only. A caller that needs to react to cancelling adds its own handler to the
// returned alert.
VNAlertView* ShopModule::ask(const char* textKey, VNAlertButtonType look, int tag) {
    VNAlertView* question = VNAlertView::create(localized(textKey), look, true, true);
    question->setTag(tag);
    question->addAlertOkEvent(this, [this](VNAlertView* alert) { alertViewClickOk(alert); });
    return question;
}

void ShopModule::alertViewClickOk(VNAlertView* alert) {
    if (alert->tag() == kReportAgainTag) {
        // A restore reads the saved trade afresh, while a fresh payment uses the IDs in memory.
        // Since the failed attempt is no longer pending, charge() opens a new retry window.
        m_restoring ? chargeRestore() : charge(m_chargingPackId, getChargingTradeId());
    } else if (alert->tag() == kDeleteTradeTag) {
        SavedTrade::forgetCurrent();
    }
}

void ShopModule::alertViewClickCancel(VNAlertView* alert) {
    // The delete question gets no cancel handler, so declining it keeps the trade.
    if (alert->tag() == kReportAgainTag) ask("shop_deleteUnfinishTrade", VNAlertButtonType::Delete, kDeleteTradeTag);
}
