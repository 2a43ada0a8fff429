/*
 * Keeps the tavern brawl in step with the server. Calls such as getTodayCompete only send a
 * request; the result arrives later in a callback registered by the constructor, which stores it
 * and then posts an event, so a screen reads the data after the event and not after the call. When
 * acceptAnswer yields nothing, the callbacks return before any field is touched. Today's
 * competitors are merged range by range, while yesterday's list and the rob records are replaced
 * whole.
 */
#include "features/pvp/model/PVPTavernActModule.h"

#include "base/Answer.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "net/Net.h"

namespace {

constexpr unsigned kBrawlBit = 1;

}  // namespace

// The braces fill BrawlUserInfo by position, so the order here must stay that of its fields; four
// neighbours are plain unsigned, and swapping two of them would still compile.
BrawlUserInfo BrawlUserInfo::setWithCSJson(const json::Value& record) {
    return {json::getUInt64(record, "user_id"),    json::getString(record, "nick_name"),
            json::getUInt(record, "battle_index"), json::getUInt(record, "cur_credits"),
            json::getUInt(record, "ranking"),      json::getUInt(record, "level"),
            json::getUInt(record, "grab_credits")};
}

PVPTavernActModule::PVPTavernActModule() {
    observe(Command::BrawlState, [this](auto* payload) { onToday(payload); });
    observe(Command::BrawlRankingYesterday, [this](auto* payload) { onYesterday(payload); });
    observe(Command::BrawlRobsToday, [this](auto* payload) { onRecords(m_todayRecords, payload); });
    observe(Command::BrawlRobsYesterday, [this](auto* payload) { onRecords(m_yesterdayRecords, payload); });
    observeOwnAnswers(*this, Command::JoinBrawl, [this](auto* payload) { onTakenIn(payload); });
    observeOwnAnswers(*this, Command::ExchangeBrawlAward, [this](auto* payload) { onExchanged(payload); });
}

// The four lists become absent, not empty, which the getters show as "not answered yet". The
// ranking goes to -1 because 0 is a real place, the first.
void PVPTavernActModule::forgetRole() {
    m_today.reset();
    m_yesterday.reset();
    m_todayRecords.reset();
    m_yesterdayRecords.reset();
    m_title.clear();
    m_credits = 0;
    m_ranking = -1;
    m_state = 0;
    m_awardReceived = false;
}

void PVPTavernActModule::getTodayCompete(int start, int end) {
    if (m_today) {
        if (start == 0) {
            m_today->clear();
        } else {
            // Drops the places about to be asked for, so that one the answer no longer fills does
            // not keep an old competitor. For (10, 20) places 10 to 19 go, 0 to 9 stay, and the
            // request names 10 to 19.
            for (int place = start; place < end; ++place) m_today->erase(place);
        }
    }
    // The server's range is inclusive.
    sendRequest(Command::BrawlState, json::object({{"start_pos", start}, {"end_pos", end - 1}}));
}

void PVPTavernActModule::getYesterdayCompete() {
    sendRequest(Command::BrawlRankingYesterday);
}

void PVPTavernActModule::getTodayRecord() {
    sendRequest(Command::BrawlRobsToday);
}

void PVPTavernActModule::getYesterdayRecord() {
    sendRequest(Command::BrawlRobsYesterday);
}

void PVPTavernActModule::getTakeIn(BrawlApplyMode mode) {
    sendRequest(Command::JoinBrawl, json::object({{"apply_mode", static_cast<int>(mode)}}));
}

void PVPTavernActModule::getExchangePubBrawlAward() {
    sendRequest(Command::ExchangeBrawlAward);
}

void PVPTavernActModule::getRobRecord() {
    post(Event::OpenRobRecords);
}

void PVPTavernActModule::onToday(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    // The title stays as it was when an answer leaves it out; the fields below are overwritten by
    // every accepted answer.
    if (json::has(*answer, "title")) m_title = json::getString(*answer, "title");
    m_credits = json::getUInt(*answer, "cur_credits");
    m_ranking = json::getInt(*answer, "ranking");
    m_state = json::getInt(*answer, "state");
    m_awardReceived = json::getBool(*answer, "recved_award");

    auto* player = UserInfo::getInstance();
    // Only the brawl bit may change, as the other bits of the state belong to others. State 6 with
    // ranking 3 becomes 7; state 7 with ranking -1 goes back to 6.
    const unsigned others = player->getEUserState() & ~kBrawlBit;
    player->setEUserState(m_ranking != -1 ? others | kBrawlBit : others);

    // Created once and then added to, so that places 10 to 19 join 0 to 9 from an earlier answer.
    // A place sent again replaces its old entry.
    if (!m_today) m_today.emplace();
    for (const auto& record : json::elements(*answer, "brawl_user")) {
        const auto competitor = BrawlUserInfo::setWithCSJson(record);
        m_today->insert_or_assign(competitor.ranking, competitor);
    }
    if (m_state == static_cast<int>(BrawlState::NotOpen)) {
        post(Event::BrawlNotOpen);
        post(Event::ReloadBrawl);
    } else {
        post(Event::BrawlLoaded);
    }
}

void PVPTavernActModule::onYesterday(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    if (!m_yesterday) m_yesterday.emplace();
    // An answer without competitors leaves an empty list that is present, which differs from no
    // answer at all.
    m_yesterday->clear();
    for (const auto& record : json::elements(*answer, "brawl_user")) {
        const auto competitor = BrawlUserInfo::setWithCSJson(record);
        m_yesterday->insert_or_assign(competitor.ranking, competitor);
    }
    post(Event::BrawlLoaded);
}

// Serves both days: the constructor binds the list to fill. The records keep the order of the
// answer, and the event is the same for both, so a listener must look at the lists themselves.
void PVPTavernActModule::onRecords(std::optional<std::vector<BrawlUserInfo>>& records, engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    records.emplace();
    for (const auto& record : json::elements(*answer, "brawl_user"))
        records->push_back(BrawlUserInfo::setWithCSJson(record));
    post(Event::RobRecordsLoaded);
}

void PVPTavernActModule::onTakenIn(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    // Joining changes neither the ranking nor the state here; both come with the next BrawlState
    // answer.
    post(Event::TextTip, localized("tavernpvp_takeinsuccess"));
    UserInfo::getInstance()->addAwardInfo(json::member(*answer, "award"), Bonus_system, false);
    post(Event::BrawlJoined);
}

void PVPTavernActModule::onExchanged(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    UserInfo::getInstance()->addAwardInfo(json::member(*answer, "award"), Bonus_system, false);
    post(Event::BrawlAwardExchanged);
}
