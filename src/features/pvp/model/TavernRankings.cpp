/*
 * Turns the answers for both tavern rankings into objects. A ranking's create() goes through one
 * shared helper that default-constructs and then fills from JSON, and the same helper builds each
 * entry of its list.
 */
#include "features/pvp/model/TavernRankings.h"

#include "base/Numbers.h"

namespace {

// Serves entries and whole rankings alike; a type needs only a default constructor and a public
// initWithJson().
template <class Entry>
Entry made(const json::Value& value) {
    Entry entry;
    entry.initWithJson(value);
    return entry;
}

template <class Entry>
std::vector<Entry> entries(const json::Value& answer, std::string_view key) {
    std::vector<Entry> list;
    for (const auto& entry : json::elements(answer, key)) list.push_back(made<Entry>(entry));
    return list;
}

}  // namespace

void TavernRankedFigure::readFigure(const json::Value& entry) {
    setLevel(json::getInt(entry, "level"));
    setNickName(json::getString(entry, "nick_name"));
    // The server's place 0 is shown as 1. The saturating sum keeps the largest int where it is
    // instead of overflowing.
    setRanking(saturatingAdd(json::getInt(entry, "ranking"), 1));
    setMyAvatar(json::member(entry, "avatar"));
}

TaskUserRank TaskUserRank::create(const json::Value& answer) {
    return made<TaskUserRank>(answer);
}

void TaskUserRank::initWithJson(const json::Value& answer) {
    setUserArra(entries<TaskUser>(answer, "top_task_user"));
    setRanking(saturatingAdd(json::getInt(answer, "ranking"), 1));
    setFinishedTasks(json::getInt(answer, "finished_tasks"));
}

PubUserRank PubUserRank::create(const json::Value& answer) {
    return made<PubUserRank>(answer);
}

void PubUserRank::initWithJson(const json::Value& answer) {
    setTopPubUser(entries<PubUser>(answer, "top_pub_user"));
    setRanking(saturatingAdd(json::getInt(answer, "ranking"), 1));
    setPubConWin(json::getInt(answer, "pub_con_win"));
}
