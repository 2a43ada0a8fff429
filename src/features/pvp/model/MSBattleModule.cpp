/*
 * Runs the match mode on top of SinglePVPModule: it asks the server for the board, refreshes,
 * wheel spins and battles, and stores what comes back. Requests return nothing; the answers arrive
 * through the observers set up in the constructor, and screens learn of changes from the events
 * posted afterwards. A battle goes from its request to callbackBattleData(), then through
 * sendBattleOver() to callbackBattleOver(), which hands out the awards. The time left is kept as a
 * value with the moment it was set.
 */
#include "features/pvp/model/MSBattleModule.h"

#include <algorithm>

#include "base/Answer.h"
#include "base/Numbers.h"
#include "base/TarvelTime.h"
#include "base/VNAnalyze.h"
#include "data/items/PropMes.h"
#include "data/player/UserInfo.h"
#include "data/tables/PlayerTables.h"
#include "features/battle/sim/BattleModule.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/heroes/model/SkillModule.h"
#include "net/Net.h"

namespace {

constexpr int kPaidRefreshPrice = 20;  // as the analytics count it; the server sets the real one

// Lets ifMade() tell whether the instance exists without making it.
MSBattleModule* made = nullptr;
// No Model, having its own getInstance(), so it is listed here.
[[maybe_unused]] const bool listed =
    listModel({typeid(MSBattleModule), true, [] { (void)MSBattleModule::getInstance(); }});

}  // namespace

MSBattleModule* MSBattleModule::getInstance() {
    // The initializer of a static local runs once, on the first call, so the role callback is
    // registered once as well. It uses the pointer stored just before it.
    static MSBattleModule* const instance = [] {
        made = new MSBattleModule;
        forgetsRoleWhenAnotherComes([] { made->forgetRole(); });
        return made;
    }();
    return instance;
}

// Null until getInstance() has been called for the first time.
MSBattleModule* MSBattleModule::ifMade() {
    return made;
}

void MSBattleModule::forgetRole() {
    SinglePVPModule::forgetRole();
    m_validBeatTime = m_totalBeatTime = m_validAwardTime = 0;
    m_rankingAward = false;
    m_matchHeroList.clear();
    // Zero is enough without touching m_remainTimeAt: getRemainTime() subtracts the time passed
    // and never goes below 0.
    m_remainTime = 0;
}

unsigned MSBattleModule::getRemainTime() const {
    // Counts down without a timer. With 600 set at time 1000, the result is 350 at 1250, and at
    // 1700 the difference of -100 becomes 0. The sum is signed and 64 bits wide, because an
    // unsigned one would wrap to a huge number once the time is over.
    const std::int64_t left = std::int64_t{m_remainTime} - (monotonicNowTime() - m_remainTimeAt);
    return static_cast<unsigned>(std::max<std::int64_t>(left, 0));
}

void MSBattleModule::setRemainTime(unsigned seconds) {
    m_remainTime = seconds;
    m_remainTimeAt = monotonicNowTime();
}

// The arena's answers are not for this instance.
MSBattleModule::MSBattleModule() {
    // Drops the observers that the base class has registered. It has to come before the ones
    // below, which it would remove too.
    stopObservingAll();
    m_battleType = kMatchBattleType;
    observeOwnAnswers(*this, Command::MatchBattle, [this](auto* payload) { callbackBattleData(payload); });
    observe(Command::MatchBoard, [this](auto* payload) { callbackBoard(payload); });
    observeOwnAnswers(*this, Command::RefreshMatchBoard, [this](auto* payload) { callbackRefresh(payload); });
    observeOwnAnswers(*this, Command::SpinRewardWheel, [this](auto* payload) { callbackWheel(payload); });
    observeOwnAnswers(*this, Command::MatchBattleResult, [this](auto* payload) { callbackBattleOver(payload); });
}

void MSBattleModule::getMatchHeroListRequest() {
    sendRequest(Command::MatchBoard);
}

// With a stone, the request carries the item's data and no purchase is counted. Null means the
// paid refresh, which goes to the analytics and sends no item.
void MSBattleModule::getMRefreshMatchUserRequest(PropMes* stone) {
    if (stone) return sendRequest(Command::RefreshMatchBoard, json::object({{"refresh_item", stone->getJsonData()}}));
    VNAnalyze::buy("match_refresh", 1, kPaidRefreshPrice);
    sendRequest(Command::RefreshMatchBoard);
}

void MSBattleModule::recvArenaAwardRequest(bool showLoading) {
    sendRequest(Command::SpinRewardWheel, {}, showLoading ? Cover::Shown : Cover::Hidden);
}

void MSBattleModule::getMSMBattleDataRequest(int pos) {
    setPos(pos);
    sendRequest(Command::MatchBattle, json::object({{"pos", getPos()}}));
}

// Shared by the board and the refresh answers. It replaces the whole list of opponents and starts
// the countdown anew.
void MSBattleModule::readBoard(const json::Value& answer) {
    m_matchHeroList = readPVPUsers(answer, "match_pvp_user");
    setRemainTime(json::getUInt(answer, "remain_time"));
}

void MSBattleModule::callbackBoard(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    // An answer that is not accepted leaves the old board and counts in place and posts nothing.
    if (!answer) return;

    readBoard(*answer);
    setValidAwardTime(json::getInt(*answer, "valid_award_times"));
    setRankingAward(json::getBool(*answer, "recv_ranking_award"));
    setValidBeatTime(json::getInt(*answer, "vaild_beat_times"));
    setTotalBeatTime(json::getInt(*answer, "total_beat_times"));
    post(Event::MatchStateChanged);
}

void MSBattleModule::callbackRefresh(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    readBoard(*answer);
    // What a refresh cost is optional in the answer. A currency is updated only if both its kind
    // and its value are there, and the item below is handled independently of that.
    if (json::has(*answer, "currency") && json::has(*answer, "cur_val")) {
        UserInfo::getInstance()->setCost(static_cast<CurrencyType>(json::getInt(*answer, "currency")),
                                         json::getInt64(*answer, "cur_val"));
    }
    if (json::has(*answer, "del_item"))
        EquipmentsBagModule::getInstance()->addNewEquip(json::member(*answer, "del_item"));
    post(Event::MatchStateChanged);
}

void MSBattleModule::callbackWheel(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    setValidAwardTime(json::getInt(*answer, "remain_times"));
    auto& skills = *SkillModule::getInstance();
    const int total = json::getInt(*answer, "skill_potion");
    // The answer holds the new total and not the gain: with 40 potions held and 55 in the answer,
    // 15 is posted. The difference must be taken before the total is handed to SkillModule.
    const int gained = saturatingSub(total, skills.getTotalPotionNum());
    skills.addTotalPotionNum(total);
    post(Event::RewardWheelResult, gained);
}

void MSBattleModule::callbackBattleData(engine::Object* payload) {
    // Passes its own finish callback, to be called when this battle's display ends.
    startBattle(payload, CallbackbeatFinish);
}

void MSBattleModule::sendBattleOver(bool win, unsigned randomFactor) {
    sendResult(Command::MatchBattleResult, win, randomFactor);
}

// The board and its counts come back with the next board answer, which the screen asks for on its return.
void MSBattleModule::callbackBattleOver(engine::Object* payload) {
    // Here a failure needs a reaction, so the answer is read and checked by hand: a missing or
    // refused one posts BattleAborted, and neither awards nor energy are counted.
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    if (!answer || !answer->ok()) return post(Event::BattleAborted);

    VNAnalyze::use("energy", BaseCostConfigManager::getInstance()->spvp_cost, 0);
    applyBattleAwards(answer->body);
    // The callback is in place before the reward display starts, as that display leads to the end
    // of the battle.
    BattleModule::getInstance()->setShowBattleOverCall(CallbackbeatFinish);
    BattleModule::getInstance()->showBattleOverRewardMes({});
}
