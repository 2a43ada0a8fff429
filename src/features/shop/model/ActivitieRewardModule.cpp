/*
 * Sends the requests for timed rewards and gifts and turns the server's answers into the fields
 * that screens read. The request methods leave the reward fields alone; these change when an
 * answer reaches the observer that the constructor registered for its command, and an event is
 * mostly posted afterwards. Claims from the level, sign-in and login lists share m_receivingAward,
 * set before the request goes out and read when its answer arrives. Awards in answers pass through
 * applyAward, which credits them to UserInfo before anything is shown.
 */
#include "features/shop/model/ActivitieRewardModule.h"

#include <algorithm>

#include "base/Answer.h"
#include "base/TarvelTime.h"
#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "data/tables/ActivitieRewardConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/shop/model/ShopHooks.h"
#include "net/Net.h"
#include "scene/AwardPopUI.h"

namespace {

// The level reward whose hero the line-up guide needs.
constexpr unsigned kGuidedLevelAward = 1;
// Goes into the tip text only; the stamina credited is whatever the award in the answer holds.
constexpr int kFreeStaminaShown = 50;

// Empty for an answer that counts as failed. Callers then return with the last good data still in
// place, except luaActivitiesArrived, which clears its list first.
std::optional<json::Value> accept(const engine::Object* payload) {
    return acceptAnswer(payload, MissingRet::Fails);
}

// A refusal of the game's own request posts `failure` after its tip; a refusal that nothing asked for closes nothing.
std::optional<json::Value> acceptOr(Command command, Event failure, const engine::Object* payload) {
    // A payload without JSON posts no failure event here, even for the game's own request.
    auto answer = accept(payload);
    if (!answer && payloadJson(payload) && answersOwnRequest(command)) post(failure);
    return answer;
}

// False when the answer carries no award.
bool applyAward(const json::Value& answer, BonusSource source) {
    const json::Value& award = json::member(answer, "award");
    // Json::Value::empty is true for null, [] and {}, so an answer with "award": {} credits
    // nothing and shows nothing.
    if (award.empty()) return false;

    UserInfo::getInstance()->addAwardInfo(award, source);
    return true;
}

void presentAward(const json::Value& answer, BonusSource source) {
    // The award is credited before the pop-up opens, and without one no pop-up appears.
    if (applyAward(answer, source)) AwardPopUI::showLastAward();
}

AwardStates readAwardStates(const json::Value& answer) {
    AwardStates entries;
    for (const auto& record : json::elements(answer, "award_state")) {
        // emplace_back returns the stored RefPtr, so the list already holds the entry when it is
        // filled in.
        entries.emplace_back(AwardState::create())->initWithJson(record);
    }
    return entries;
}

bool allReceived(const AwardStates& entries) {
    // True for an empty list as well, since all_of finds no entry that fails.
    return std::ranges::all_of(entries, [](const auto& entry) { return entry->m_recved; });
}

// Null for a null entry; the level and login claims then send nothing.
const ActivitieRewardConfig* recordOf(ActivitieRewardType kind, const AwardState* entry) {
    return entry ? ActivitieRewardConfigManager::getInstance()->getConfig(kind, entry->m_awardId) : nullptr;
}

}  // namespace

ActivitieRewardModule::ActivitieRewardModule() {
    observe(Command::OnlineAwardStatus, [this](auto* payload) {
        const auto answer = acceptOr(Command::OnlineAwardStatus, Event::OnlineAwardStatusFailed, payload);
        if (!answer) return;
        readOnlineStatus(*answer);
        post(Event::OnlineAwardStatusLoaded);
    });
    observeOwnAnswers(*this, Command::ClaimOnlineAward, [this](auto* payload) {
        const auto answer = accept(payload);
        if (!answer) return;
        presentAward(*answer, Bonus_normalActivity);
        // The answer to a claim carries the next status too, so the countdown restarts without
        // another request.
        readOnlineStatus(*answer);
        post(Event::OnlineAwardClaimed);
    });
    observe(Command::ScriptActivities, [this](auto* payload) { luaActivitiesArrived(payload); });
    observeRewardLists();
    observeChargeRanking();
    observeGifts();
}

// The online award

void ActivitieRewardModule::forgetRole() {
    m_onlineRemainTime = 0;
    // Zero makes onlineAwardPhase report Unknown; with the old time kept, the cleared sequence
    // number would read as AllReceived.
    m_onlineStatusTime = 0;
    m_nextAwardSeq = 0;
    m_levelAwards.clear();
    m_signInAwards.clear();
    m_loginAwards.clear();
    // Set to false directly, because allReceived would give true for the lists just emptied.
    m_levelAllReceived = m_loginAllReceived = false;
    m_chargeActivityEnable = m_monthCardEnable = m_gift98Enable = m_freeStaminaEnable = false;
    m_monthCardRemainCount = 0;
    m_gift98RemainAmount = kGift98Charge;
    m_luaActivities.clear();
    // An answer to a claim that comes after this finds no entry to mark.
    m_receivingAward = nullptr;
    m_openChargeActivity = false;
    m_chargeActivityState.clear();
    m_chargeActivityInfo.clear();
}

void ActivitieRewardModule::getOnlineAwardStatus() {
    sendRequest(Command::OnlineAwardStatus);
}

void ActivitieRewardModule::receiveOnlineAward() {
    sendRequest(Command::ClaimOnlineAward);
}

void ActivitieRewardModule::readOnlineStatus(const json::Value& answer) {
    m_onlineRemainTime = json::getUInt(answer, "next_recv_remain_time");
    // The server gives a duration, not an end time, so the moment of arrival is stored with it for
    // getNowRemainTime to count from.
    m_onlineStatusTime = monotonicNowTime();
    m_nextAwardSeq = json::getUInt(answer, "next_award_seq");
}

std::int64_t ActivitieRewardModule::getNowRemainTime() const {
    const std::int64_t waited = monotonicNowTime() - m_onlineStatusTime;
    // The cast keeps the subtraction signed. With 300 seconds left on arrival, 120 seconds later
    // gives 180, and 310 seconds later gives -10, raised to 0; unsigned arithmetic would wrap to a
    // huge wait instead.
    return std::max<std::int64_t>(static_cast<std::int64_t>(m_onlineRemainTime) - waited, 0);
}

OnlineAwardPhase ActivitieRewardModule::onlineAwardPhase() const {
    // Must be tested first: before any status has arrived the sequence number is 0 too, which the
    // next line takes as all received.
    if (m_onlineStatusTime == 0) return OnlineAwardPhase::Unknown;
    if (m_nextAwardSeq == 0) return OnlineAwardPhase::AllReceived;
    return getNowRemainTime() > 0 ? OnlineAwardPhase::Waiting : OnlineAwardPhase::Claimable;
}

// The level, sign-in and login lists

void ActivitieRewardModule::getLevelRewardList() {
    sendRequest(Command::LevelAwards);
}

void ActivitieRewardModule::getSignInRewardList() {
    sendRequest(Command::SignInAwards);
}

void ActivitieRewardModule::getLoginRewardList() {
    sendRequest(Command::LoginAwards);
}

void ActivitieRewardModule::receiveLevelAward(AwardState* entry) {
    if (const auto* record = recordOf(ActivitieRewardType::Level, entry)) {
        // The request names the level that the table requires, not the award id, so an entry
        // without a table record cannot be claimed.
        claim(Command::ClaimLevelAward, entry, json::object({{"level", record->requirement}}));
    }
}

void ActivitieRewardModule::receiveSignInAward(AwardState* entry) {
    // The request does not say which entry is meant; the entry is passed along only so that
    // acceptClaim can mark it.
    claim(Command::ClaimSignInAward, entry, {});
}

void ActivitieRewardModule::receiveLoginAward(AwardState* entry) {
    if (const auto* record = recordOf(ActivitieRewardType::Login, entry)) {
        claim(Command::ClaimLoginAward, entry, json::object({{"day", record->requirement}}));
    }
}

void ActivitieRewardModule::claim(Command command, AwardState* entry, json::Value body) {
    // Kept because acceptClaim does not read from the answer which entry was claimed. One slot
    // serves all three lists and names the entry of the latest claim; the RefPtr keeps that entry
    // alive if its list is replaced meanwhile.
    m_receivingAward = entry;
    sendRequest(command, std::move(body));
}

bool ActivitieRewardModule::acceptClaim(engine::Object* payload) {
    const auto answer = accept(payload);
    if (!answer) return false;

    presentAward(*answer, Bonus_normalActivity);
    // The lists hold this same object, so the mark shows in them without a reload. Callers that
    // keep an all-received flag must compute it after this.
    if (m_receivingAward) m_receivingAward->m_recved = true;
    return true;
}

void ActivitieRewardModule::observeRewardLists() {
    observe(Command::LevelAwards, [this](auto* payload) {
        const auto answer = acceptOr(Command::LevelAwards, Event::LevelAwardsFailed, payload);
        if (!answer) return;
        m_levelAwards = readAwardStates(*answer);
        m_levelAllReceived = allReceived(m_levelAwards);
        post(Event::LevelAwardsLoaded);
    });
    observeOwnAnswers(*this, Command::ClaimLevelAward, [this](auto* payload) {
        if (!acceptClaim(payload)) return;
        // Claiming this one award also ends the line-up guide and moves the guide on to its next
        // step.
        if (m_receivingAward && m_receivingAward->m_awardId == kGuidedLevelAward) {
            guides().setGuideOver(Guide::LineUp);
            guides().postFinishStepNotification(Event::GuideNextStep);
        }
        // With two of three entries received before, claiming the third turns this true here,
        // before listeners hear of the claim.
        m_levelAllReceived = allReceived(m_levelAwards);
        post(Event::LevelAwardClaimed);
    });

    observe(Command::SignInAwards, [this](auto* payload) {
        const auto answer = acceptOr(Command::SignInAwards, Event::SignInAwardsFailed, payload);
        if (!answer) return;
        // Unlike the level and login lists, this one has no all-received flag to bring up to date.
        m_signInAwards = readAwardStates(*answer);
        post(Event::SignInAwardsLoaded);
    });
    observeOwnAnswers(*this, Command::ClaimSignInAward, [this](auto* payload) {
        if (acceptClaim(payload)) post(Event::SignInAwardClaimed);
    });

    observe(Command::LoginAwards, [this](auto* payload) {
        const auto answer = acceptOr(Command::LoginAwards, Event::LoginAwardsFailed, payload);
        if (!answer) return;
        m_loginAwards = readAwardStates(*answer);
        m_loginAllReceived = allReceived(m_loginAwards);
        post(Event::LoginAwardsLoaded);
    });
    observeOwnAnswers(*this, Command::ClaimLoginAward, [this](auto* payload) {
        if (!acceptClaim(payload)) return;
        m_loginAllReceived = allReceived(m_loginAwards);
        post(Event::LoginAwardClaimed);
    });
}

// The charge ranking

void ActivitieRewardModule::getChargeActivityState(bool open) {
    // Remembered until the answer comes, when chargeActivityStateArrived decides between opening
    // the ranking and just reporting the state.
    m_openChargeActivity = open;
    sendRequest(Command::ChargeActivityState);
}

void ActivitieRewardModule::getChargeActivityInfo() {
    sendRequest(Command::ChargeActivityInfo);
}

void ActivitieRewardModule::exchangeChargeActivityAward(int pos) {
    sendRequest(Command::ExchangeChargeAward, json::object({{"pos", pos}}));
}

void ActivitieRewardModule::observeChargeRanking() {
    observe(Command::ChargeActivityState, [this](auto* payload) { chargeActivityStateArrived(payload); });
    observeOwnAnswers(*this, Command::ChargeActivityInfo, [this](auto* payload) {
        if (!accept(payload)) return;
        setChargeActivetyInfoStr(payloadText(payload));
        // The ranking needs both texts: the state was stored by chargeActivityStateArrived before
        // it asked for this info, which is stored just above.
        shopHooks().showChargeRanking(getChargeActivetyStateStr());
    });
    observeOwnAnswers(*this, Command::ExchangeChargeAward, [](auto* payload) {
        const auto answer = accept(payload);
        if (!answer) return;
        // The award is shown as text here, not in the award pop-up, so presentAward is not used.
        if (applyAward(*answer, Bonus_spectivity)) UserInfo::getInstance()->getChangedInfo()->showAwardString();
        post(Event::ChargeAwardExchanged, payload);
    });
}

void ActivitieRewardModule::chargeActivityStateArrived(engine::Object* payload) {
    const auto answer = accept(payload);
    if (!answer) return;

    // Only the answer to a request of the game's own goes on to the ranking it was opened for.
    const bool opening = m_openChargeActivity && answersOwnRequest(Command::ChargeActivityState);
    m_chargeActivityEnable = json::getBool(*answer, "enable");
    // An enabled activity being opened goes on to request the info, whose answer shows the
    // ranking; otherwise its state is only announced. A disabled one raises the alert if it was
    // being opened, and else just updates the flag.
    if (m_chargeActivityEnable && opening) {
        setChargeActivetyStateStr(payloadText(payload));
        getChargeActivityInfo();
    } else if (m_chargeActivityEnable) {
        post(Event::ChargeActivityLoaded, payload);
    } else if (opening) {
        showAlert(localized("ActivitieCharge_timeOver"));
    }
}

// The month card, the 98 gift and free stamina

void ActivitieRewardModule::getMonthCardInfo() {
    sendRequest(Command::MonthCardInfo);
}

void ActivitieRewardModule::receiveMonthCardAward() {
    sendRequest(Command::ClaimMonthCard);
}

void ActivitieRewardModule::getGift98Info() {
    sendRequest(Command::Gift98Info);
}

void ActivitieRewardModule::receiveGift98Award() {
    sendRequest(Command::ClaimGift98);
}

void ActivitieRewardModule::getFreeStaminaStatus() {
    sendRequest(Command::FreeStaminaStatus);
}

void ActivitieRewardModule::recvFreeStamina() {
    sendRequest(Command::ClaimFreeStamina);
}

void ActivitieRewardModule::observeGifts() {
    observe(Command::MonthCardInfo, [this](auto* payload) {
        const auto answer = acceptOr(Command::MonthCardInfo, Event::MonthCardFinished, payload);
        if (!answer) return;
        m_monthCardEnable = json::getBool(*answer, "enable");
        m_monthCardRemainCount = json::getInt(*answer, "remain_count");
        post(Event::MonthCardInfoLoaded, payload);
    });
    observeOwnAnswers(*this, Command::ClaimMonthCard, [this](auto* payload) {
        const auto answer = accept(payload);
        if (!answer) return;
        presentAward(*answer, Bonus_system);
        // Counted down here, as this handler reads no new count from the answer: 30 becomes 29,
        // and 0 stays 0.
        if (m_monthCardRemainCount > 0) --m_monthCardRemainCount;
        TipsModule::getInstance()->clearMonthCardAward();
        post(Event::MonthCardFinished);
    });

    observe(Command::Gift98Info, [this](auto* payload) {
        const auto answer = accept(payload);
        if (!answer) return;
        m_gift98Enable = json::getBool(*answer, "enable");
        m_gift98RemainAmount = json::getInt(*answer, "remain_amount");
        post(Event::Gift98InfoLoaded);
    });
    observeOwnAnswers(*this, Command::ClaimGift98, [this](auto* payload) {
        const auto answer = accept(payload);
        if (!answer) return;
        presentAward(*answer, Bonus_system);
        // The gift's fields are not read from this answer, so they are requested anew.
        // Gift98Claimed does not wait for them; Gift98InfoLoaded tells when they are current.
        getGift98Info();
        post(Event::Gift98Claimed);
    });

    observe(Command::FreeStaminaStatus, [this](auto* payload) {
        const auto answer = acceptOr(Command::FreeStaminaStatus, Event::FreeStaminaStatusFailed, payload);
        if (!answer) return;
        m_freeStaminaEnable = json::getBool(*answer, "enable");
        post(Event::FreeStaminaStatusLoaded);
    });
    observeOwnAnswers(*this, Command::ClaimFreeStamina, [](auto* payload) {
        const auto answer = accept(payload);
        if (!answer) return;
        // Calls applyAward itself because the tip, like the pop-up, depends on there being an
        // award. The claimed event below is posted either way.
        if (applyAward(*answer, Bonus_system)) {
            AwardPopUI::showLastAward();
            post(Event::TextTip, localized("worldmap_getStamina", kFreeStaminaShown));
        }
        post(Event::FreeStaminaClaimed);
    });
}

// Scripted activities

void ActivitieRewardModule::getLuaActivities() {
    sendRequest(Command::ScriptActivities);
}

void ActivitieRewardModule::luaActivitiesArrived(engine::Object* payload) {
    // Cleared before the answer is checked, so a refusal leaves no activities rather than the
    // earlier ones. This also keeps repeated answers from adding up.
    m_luaActivities.clear();
    const auto answer = accept(payload);
    if (!answer) return;

    for (const auto& record : json::elements(*answer, "dy_campaign")) {
        m_luaActivities.emplace_back(LuaActivity::create())->initWithJson(record);
    }
}
