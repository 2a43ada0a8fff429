#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

// The two tavern rankings: bounty tasks done, and the tavern win streak. Places count from 1; the server's from 0.
// The entries keep the server's order.

// What an entry of either ranking shows of its player.
class TavernRankedFigure {
public:
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    const std::string& getNickName() const { return m_nickName; }
    void setNickName(std::string name) { m_nickName = std::move(name); }
    int getRanking() const { return m_ranking; }
    void setRanking(int ranking) { m_ranking = ranking; }
    // The figure record, for a screen to dress.
    const json::Value& getMyAvatar() const { return m_myAvatar; }
    void setMyAvatar(json::Value avatar) { m_myAvatar = std::move(avatar); }

protected:
    // Level, name, place and figure.
    void readFigure(const json::Value& entry);

private:
    int m_level = 0;
    std::string m_nickName;
    int m_ranking = 0;
    json::Value m_myAvatar;
};

// An entry of a ranking that goes by one count, read from the entry's member `countKey`.
template <class Entry, const char* countKey>
class TavernCountedFigure : public TavernRankedFigure {
public:
    static Entry create(const json::Value& entry) {
        Entry made;
        made.initWithJson(entry);
        return made;
    }
    void initWithJson(const json::Value& entry) {
        readFigure(entry);
        m_count = json::getInt(entry, countKey);
    }

protected:
    int m_count = 0;
};

inline constexpr char kTaskCountKey[] = "task_count";
inline constexpr char kWinStreakKey[] = "pub_con_win_count";

// One entry of the task ranking.
class TaskUser : public TavernCountedFigure<TaskUser, kTaskCountKey> {
public:
    int getTaskCount() const { return m_count; }
    void setTaskCount(int count) { m_count = count; }
};

// One entry of the win-streak ranking.
class PubUser : public TavernCountedFigure<PubUser, kWinStreakKey> {
public:
    int getPubConWinCount() const { return m_count; }
    void setPubConWinCount(int count) { m_count = count; }
};

// The task ranking, with the player's own place and tasks done.
class TaskUserRank {
public:
    static TaskUserRank create(const json::Value& answer);
    void initWithJson(const json::Value& answer);

    const std::vector<TaskUser>& getUserArra() const { return m_users; }
    void setUserArra(std::vector<TaskUser> users) { m_users = std::move(users); }
    int getRanking() const { return m_ranking; }
    void setRanking(int ranking) { m_ranking = ranking; }
    int getFinishedTasks() const { return m_finishedTasks; }
    void setFinishedTasks(int count) { m_finishedTasks = count; }

private:
    std::vector<TaskUser> m_users;
    int m_ranking = 0;
    int m_finishedTasks = 0;
};

// The win-streak ranking, with the player's own place and streak.
class PubUserRank {
public:
    static PubUserRank create(const json::Value& answer);
    void initWithJson(const json::Value& answer);

    const std::vector<PubUser>& getTopPubUser() const { return m_users; }
    void setTopPubUser(std::vector<PubUser> users) { m_users = std::move(users); }
    int getRanking() const { return m_ranking; }
    void setRanking(int ranking) { m_ranking = ranking; }
    int getPubConWin() const { return m_pubConWin; }
    void setPubConWin(int streak) { m_pubConWin = streak; }

private:
    std::vector<PubUser> m_users;
    int m_ranking = 0;
    int m_pubConWin = 0;
};
