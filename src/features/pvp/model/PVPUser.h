#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "data/player/Hero.h"
#include "engine/core/Object.h"
#include "engine/core/RefPtr.h"

/// How the battle against one opponent of the current set ended.
enum class BeatFlag : int { NotFought = 0, Beaten = 1, Lost = 2 };

/// One arena opponent, one top-list entry or one place of the match board. What the answer leaves out stays empty.
class PVPUser : public engine::Object {
public:
    static PVPUser* create(const json::Value& record);

    /// An opponent's grade when the record has a beat flag; otherwise a place, counted from 1.
    int getRank() const { return m_rank; }
    const std::string& getName() const { return m_name; }
    int getLevel() const { return m_level; }
    /// The "avatar" record; the screens make the figure from it.
    const json::Value& getUserAvatar() const { return m_avatar; }
    bool hasUserAvatar() const { return m_avatar.isObject(); }
    /// A user id as decimal text, or on the match board the number of a monster.
    const std::string& getID() const { return m_id; }
    std::uint64_t getUserId() const;
    int getHeroID() const { return m_heroId; }
    std::optional<int> getAwardGold() const { return m_awardGold; }
    std::optional<int> getAwardExploit() const { return m_awardExploit; }
    /// The position in the current set, as the server numbers it.
    std::optional<int> getPos() const { return m_pos; }
    bool getBeated() const { return m_beated; }
    const std::vector<int>& getFighting() const { return m_fighting; }
    /// The sum of the first `count` fighting-power values.
    int totalFighting(std::size_t count = SIZE_MAX) const;
    const Heroes& getHeroList() const { return m_heroList; }
    /// Seconds since the epoch; 0 when unknown.
    std::int64_t getLaskEnterNbTime() const { return m_lastEnterTime; }
    BeatFlag getBeatFlag() const { return m_beatFlag; }
    void setBeatFlag(BeatFlag flag) { m_beatFlag = flag; }
    unsigned getPlayArenaGradeTimes() const { return m_playArenaGradeTimes; }
    unsigned getPlayArenaGradeWinTimes() const { return m_playArenaGradeWinTimes; }

private:
    void read(const json::Value& record);

    int m_rank = 0;
    std::string m_name;
    int m_level = 0;
    json::Value m_avatar;
    std::string m_id;
    int m_heroId = 0;
    std::optional<int> m_awardGold;
    std::optional<int> m_awardExploit;
    std::optional<int> m_pos;
    bool m_beated = false;
    std::vector<int> m_fighting;
    Heroes m_heroList;
    std::int64_t m_lastEnterTime = 0;
    BeatFlag m_beatFlag = BeatFlag::NotFought;
    unsigned m_playArenaGradeTimes = 0;
    unsigned m_playArenaGradeWinTimes = 0;
};

using PVPUsers = std::vector<engine::RefPtr<PVPUser>>;

PVPUsers readPVPUsers(const json::Value& answer, std::string_view key);
