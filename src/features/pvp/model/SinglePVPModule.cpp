/*
 * Runs the single-player arena: opponents, battles, promotion, ranking and the prestige exchange.
 * A battle passes through getMAGPlayerDataRequest, which notes the position, startBattle, which
 * hands the field to BattleModule, sendBattleOver, which notes the outcome, and
 * callbackBattleOver, which applies grade, awards and beat flag. Position and outcome wait in the
 * module between request and answer, so nothing may change them in between. Grade, grade credits
 * and prestige are kept in UserInfo, not here.
 */
#include "features/pvp/model/SinglePVPModule.h"

#include <algorithm>

#include "base/Answer.h"
#include "base/VNAnalyze.h"
#include "data/items/PropMes.h"
#include "data/player/UserInfo.h"
#include "data/tables/PlayerTables.h"
#include "engine/scene/Director.h"
#include "features/battle/sim/BattleModule.h"
#include "features/pvp/model/GradeDownStruc.h"
#include "features/social/model/FriendModule.h"
#include "net/Net.h"
#include "scene/SceneController.h"

namespace {

// The grade credits at which a promotion series may start.
constexpr unsigned kFullCredits = 100;

// Set by getInstance, so that ifMade can tell whether the module exists without creating it.
SinglePVPModule* made = nullptr;
// No Model, having its own getInstance(), so it is listed here.
[[maybe_unused]] const bool listed =
    listModel({typeid(SinglePVPModule), true, [] { (void)SinglePVPModule::getInstance(); }});

void countEnergy() {
    VNAnalyze::use("energy", BaseCostConfigManager::getInstance()->spvp_cost, 0);
}

}  // namespace

SinglePVPModule* SinglePVPModule::getInstance() {
    // The initialiser runs once, at the first call. It sets the pointer before registering the
    // callback, which uses it.
    static SinglePVPModule* const instance = [] {
        made = new SinglePVPModule;
        forgetsRoleWhenAnotherComes([] { made->forgetRole(); });
        return made;
    }();
    return instance;
}

// Null until getInstance has been called; for callers that must not create the module just to ask.
SinglePVPModule* SinglePVPModule::ifMade() {
    return made;
}

void SinglePVPModule::forgetRole() {
    m_exchangeAward.clear();
    m_topRankList.clear();
    m_matchList.clear();
    m_gradeUpgrade = m_stopPromotion = m_promotion = m_win = false;
    m_pos = 0;
}

SinglePVPModule::SinglePVPModule() {
    observe(Command::ArenaState, [this](auto* payload) { callbackArenaState(payload); });
    observe(Command::ArenaOpponents, [this](auto* payload) { callbackOpponents(payload); });
    observeOwnAnswers(*this, Command::ArenaBattle, [this](auto* payload) { callbackBattleData(payload); });
    observeOwnAnswers(*this, Command::ArenaBattleResult, [this](auto* payload) { callbackBattleOver(payload); });
    observe(Command::ArenaRanking, [this](auto* payload) { callbackTopRanking(payload); });
    observe(Command::PrestigeAwards, [this](auto* payload) { callbackPrestigeAwards(payload); });
    observeOwnAnswers(*this, Command::ExchangePrestige, [this](auto* payload) { callbackExchange(payload); });
}

void SinglePVPModule::getMAGPlayerRequest() {
    sendRequest(Command::ArenaState);
}

void SinglePVPModule::getMatchArenaGradePlayerRequest(bool refresh, bool promotion) {
    sendRequest(Command::ArenaOpponents, json::object({{"refresh", refresh}, {"promotion", promotion}}), Cover::Hidden);
}

void SinglePVPModule::getMAGPlayerDataRequest(int pos) {
    // Noted at the request because the battle's result is sent for this position and its beat flag
    // is set by it.
    setPos(pos);
    sendRequest(Command::ArenaBattle, json::object({{"pos", pos}}));
}

void SinglePVPModule::getTopRankingListRequest() {
    sendRequest(Command::ArenaRanking);
}

void SinglePVPModule::getPrestigeAwardListRequest() {
    sendRequest(Command::PrestigeAwards);
}

void SinglePVPModule::changePrestigeToAwardRequest(int awardId, PrestigeAwardMsg* entry) {
    // The entry serves only the usage count and may be null; the server is told the award id
    // alone.
    VNAnalyze::use("exploit", entry ? entry->getExploit() : 0, 0);
    sendRequest(Command::ExchangePrestige, json::object({{"award_id", awardId}}));
}

void SinglePVPModule::callbackArenaState(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    if (json::getBool(*answer, "degraded")) {
        auto* notice = GradeDownStruc::create();
        notice->setPreGrade(json::getInt(*answer, "ori_grade"));
        notice->setNowGrade(json::getInt(*answer, "cur_grade"));
        // The player's grade and credits are updated before the event, so listeners already see
        // the new values.
        UserInfo::getInstance()->setAreanGrade(notice->getNowGrade());
        UserInfo::getInstance()->setGradeCredit(json::getUInt(*answer, "cur_grade_credit"));
        post(Event::ArenaGradeDown, notice);
    }
    // An answer without opponents keeps the list there is. If it also says that a promotion runs,
    // a set is requested for the series, and callbackOpponents stores it. A promotion answer that
    // brings its opponents causes no second request.
    const bool opponents = json::size(json::member(*answer, "pvp_user")) > 0;
    if (opponents) {
        m_matchList = readPVPUsers(*answer, "pvp_user");
        post(Event::ArenaOpponentsChanged);
    }
    setPromotion(json::getBool(*answer, "promotion"));
    // A series that runs wants its own set.
    if (getPromotion() && !opponents) getMatchArenaGradePlayerRequest(false, true);
}

void SinglePVPModule::callbackOpponents(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    if (json::has(*answer, "cur_grade_credits")) {
        UserInfo::getInstance()->setGradeCredit(json::getUInt(*answer, "cur_grade_credits"));
    }
    // Replaces the whole list, even by an empty one; the beat flags then come from the new
    // records.
    m_matchList = readPVPUsers(*answer, "pvp_user");
    post(Event::ArenaOpponentsChanged);
}

void SinglePVPModule::startBattle(engine::Object* payload, void (*exit)()) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    BattleModule& battle = *BattleModule::getInstance();
    // The field must load before anything else is set. On failure the player sees the tip, and
    // neither the delegate nor the event follows, so no battle is announced without its data.
    if (const RetCode ret = battle.setBattleFieldMessage(*answer, true); ret != RetCode::OK) return showErrorTip(ret);
    // The delegate is this instance, and sendBattleOver is virtual, so a derived module can report
    // its battles in its own way.
    battle.setBattleOverDelegate(this);
    battle.setBattleOverCall({});
    battle.setShowBattleOverCall(exit);
    post(Event::BattleDataReady);
}

void SinglePVPModule::sendResult(Command command, bool win, unsigned randomFactor) {
    // The outcome is kept because callbackBattleOver takes it from here and not from the answer.
    setWin(win);
    sendRequest(command, json::object({{"pos", getPos()}, {"random_factor", randomFactor}, {"win", win}}));
}

void SinglePVPModule::callbackBattleData(engine::Object* payload) {
    startBattle(payload, SPVPExit);
}

void SinglePVPModule::sendBattleOver(bool win, unsigned randomFactor) {
    sendResult(Command::ArenaBattleResult, win, randomFactor);
}

// Replaces what the last battle left in UserInfo. When the answer has no unexpected award or no
// missed items, null or an empty list is set, so the result screen cannot show those of an earlier
// battle.
void SinglePVPModule::applyBattleAwards(const json::Value& answer) {
    UserInfo& user = *UserInfo::getInstance();
    if (json::has(answer, "unexpected_award")) {
        user.addAwardInfo(json::member(answer, "unexpected_award"), Bonus_unexpected, true);
    } else {
        user.setunexpectedChangedInfo(nullptr);
    }
    user.addAwardInfo(json::member(answer, "award"), Bonus_system, false);
    user.setGrab(json::getBool(answer, "grab"));

    Props missed;
    if (json::has(answer, "miss_item")) {
        const auto& items = json::member(answer, "miss_item");
        // Exactly the first two entries are taken.
        missed = {PropMes::create(json::at(items, 0)), PropMes::create(json::at(items, 1))};
    }
    user.setnotGetReward(std::move(missed));
}

void SinglePVPModule::callbackBattleOver(engine::Object* payload) {
    // Uses readAnswer and not acceptAnswer, as a failed result must still post BattleAborted; a
    // silent return would leave the battle without an end.
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    if (!answer || !answer->ok()) return post(Event::BattleAborted);

    const json::Value& result = answer->body;
    // Counted only here, after the server has accepted the result, so an aborted battle uses no
    // energy in the statistics.
    countEnergy();
    UserInfo& user = *UserInfo::getInstance();
    user.setAreanGrade(static_cast<ArenaGrade>(json::getUInt(result, "cur_arena_grade")));
    user.setGradeCredit(json::getUInt(result, "cur_grade_credits"));
    user.setPlayArenaGradeTimes(json::getUInt(result, "play_arena_grade_times"));
    user.setPlayArenaGradeWinTimes(json::getUInt(result, "play_arena_grade_win_times"));
    applyBattleAwards(result);
    // These three are optional: a missing key leaves the earlier value in place.
    if (json::has(result, "cur_prestige")) user.setPrestige(json::getInt64(result, "cur_prestige"));
    if (json::has(result, "grade_upgraded")) setGradeUpgrade(json::getBool(result, "grade_upgraded"));
    if (json::has(result, "stop_promotion")) setStopPromotion(json::getBool(result, "stop_promotion"));
    // Marks the opponent by the position and outcome noted when the requests were sent.
    updatePlayerState(getPos(), getWin());

    BattleModule::getInstance()->showBattleOverRewardMes({});
    BattleModule::getInstance()->setShowBattleOverCall(SPVPExit);
}

// Static, as the battle module takes it as a plain function pointer.
void SinglePVPModule::SPVPExit() {
    engine::Director::instance().popScene();

    auto* scenes = SceneController::getInstance();
    if (const ModuleName target = scenes->getChangeToTargetModule(); target != ModuleName::MODULE_NONE) {
        scenes->changeToModuleSync(target);
        // Cleared after use; otherwise the next battle's exit would jump to the same module again.
        scenes->setChangeToTargetModule(ModuleName::MODULE_NONE);
    }
}

void SinglePVPModule::CallbackbeatFinish() {
    engine::Director::instance().popScene();
}

void SinglePVPModule::callbackTopRanking(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    m_topRankList = readPVPUsers(*answer, "top_pvp_user");
    // The list is kept whoever sent it; the Top 20 opens only on the player's own tap.
    if (answersOwnRequest(Command::ArenaRanking)) post(Event::ArenaRankingLoaded);
}

void SinglePVPModule::callbackPrestigeAwards(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    m_exchangeAward.clear();
    for (const auto& record : json::elements(*answer, "award")) {
        m_exchangeAward.emplace_back(PrestigeAwardMsg::create(record));
    }
    // As with the ranking, the entries are stored in any case, and the event is posted only for
    // the player's own request.
    if (answersOwnRequest(Command::PrestigeAwards)) post(Event::PrestigeAwardsLoaded);
}

void SinglePVPModule::callbackExchange(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    UserInfo& user = *UserInfo::getInstance();
    if (json::has(*answer, "cur_prestige")) {
        user.setPrestige(json::getInt64(*answer, "cur_prestige"));
        // Posted once the new amount is set, and before the exchange itself is announced.
        post(Event::PrestigeChanged);
    }
    if (json::has(*answer, "award")) user.addAwardInfo(json::member(*answer, "award"), Bonus_exchange, false);
    if (json::has(*answer, "award_id")) {
        const int awardId = json::getInt(*answer, "award_id");
        // Updates the remaining count in the stored entry, so the list need not be fetched again.
        // The event follows even when no entry matches.
        for (const auto& entry : m_exchangeAward) {
            if (entry->getAwardId() == awardId && json::has(*answer, "cur_avail_count")) {
                entry->setLimitNum(json::getInt(*answer, "cur_avail_count"));
            }
        }
        post(Event::PrestigeExchanged, awardId);
    }
}

// True only for the call that starts the series: it sets the promotion flag, so the next call
// returns false. 99 credits are not enough, and at the top grade 100 do not help either. Nothing
// is sent from here.
bool SinglePVPModule::bStartPromotion() {
    const UserInfo& user = *UserInfo::getInstance();
    if (user.getGradeCredit() != kFullCredits) return false;
    if (getPromotion() || user.getAreanGrade() == kTopArenaGrade) return false;
    setPromotion(true);
    return true;
}

// Gives two answers: the return value says whether every opponent has been fought, won or lost,
// and threeBeaten whether exactly three were beaten. With three beaten, one lost and one not
// fought, threeBeaten is true and the result false. An empty list returns true with threeBeaten
// false.
bool SinglePVPModule::bBeatAllPlayer(bool& threeBeaten) const {
    const auto fought = [](const auto& user) { return user->getBeatFlag() != BeatFlag::NotFought; };
    const auto beaten = [](const auto& user) { return user->getBeatFlag() == BeatFlag::Beaten; };
    threeBeaten = std::ranges::count_if(m_matchList, beaten) == 3;
    return std::ranges::all_of(m_matchList, fought);
}

void SinglePVPModule::updatePlayerState(int pos, bool win) {
    // Compares with the server's position number, not the index in the list. An opponent without a
    // position matches none, and with no match nothing changes.
    const auto found = std::ranges::find_if(m_matchList, [pos](const auto& user) { return user->getPos() == pos; });
    if (found != m_matchList.end()) (*found)->setBeatFlag(win ? BeatFlag::Beaten : BeatFlag::Lost);
}

// No opponent at that place, no request: the button is only offered after an arena battle.
void SinglePVPModule::sendFriendRequest(bool arenaWin) {
    // The lower bound matters as much as the upper: cast to size_t, -1 would become a huge index.
    if (getPos() < 0 || getPos() >= std::ssize(m_matchList)) return;
    const std::uint64_t id = m_matchList[static_cast<std::size_t>(getPos())]->getUserId();
    FriendModule::getInstance()->applyBuddyRequest(id, ACTION_SRC_SINGLE_PVP, arenaWin);
}
