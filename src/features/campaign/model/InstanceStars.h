#pragma once

#include <map>
#include <optional>

#include "base/Json.h"

// A stage is one mission at one difficulty. Dungeons and missions have an index from 0 and a number from 1; progress
// is kept by index, and requests carry numbers. Difficulties count from 1.
inline constexpr int kDifficultyCount = 3;

enum class mission_state : int {
    Locked = 0,
    Open = 1,
    Cleared = 2,
    Unknown = 3,  // only ever an answer: the player has no record of the stage
};

enum InstanceBoxType : int { BOX_COPPER = 0, BOX_SILVER = 1, BOX_GOLD = 2, BOX_END = 3 };

// What a won battle changed; the bits combine.
enum StarFlag : int {
    STAR_NONE = 0,
    STAR_GET = 1,
    STAR_NEXTDEGREE = 2,
    STAR_NEXTMISSION = 4,
    STAR_NEXTINSTANCE = 8,
};

class StageInfo {
public:
    static StageInfo create(const json::Value& record);

    mission_state getOpen() const { return m_open; }
    void setOpen(mission_state state) { m_open = state; }
    int getDegree() const { return m_degree; }
    void setDegree(int difficulty) { m_degree = difficulty; }

private:
    mission_state m_open = mission_state::Locked;
    int m_degree = 0;
};

class MissionInfo {
public:
    using Stages = std::map<int, StageInfo>;  // by difficulty

    static MissionInfo create(const json::Value& record);

    const Stages& getStages() const { return m_stages; }
    Stages& getStages() { return m_stages; }
    void setStages(Stages stages) { m_stages = std::move(stages); }

private:
    Stages m_stages;
};

// One of a dungeon's star chests.
class TreasureInfo {
public:
    static TreasureInfo create(const json::Value& record);

    InstanceBoxType getType() const { return m_type; }
    void setType(InstanceBoxType type) { m_type = type; }
    bool getRecved() const { return m_recved; }
    void setRecved(bool received) { m_recved = received; }

private:
    InstanceBoxType m_type = BOX_END;
    bool m_recved = false;
};

// The player's progress in one dungeon, and the star rule that advances it. The server runs the same rule.
class InstanceStars {
public:
    using Missions = std::map<int, MissionInfo>;   // by index
    using Treasure = std::map<int, TreasureInfo>;  // by position in the summary, whatever the chest's type

    // From an entry of the star summary.
    static InstanceStars create(const json::Value& entry);
    // For a dungeon that has just been reached; nothing when the table has no such dungeon.
    static std::optional<InstanceStars> createWithInstance(int dungeonNumber);

    // The dungeon's index if the server sent the record, its number if the client made it.
    int getID() const { return m_id; }
    int getGetStars() const { return m_stars; }
    void setGetStars(int stars) { m_stars = stars; }
    int getTotalStars() const { return kDifficultyCount * missionCount(); }
    const Missions& getMissions() const { return m_missions; }
    int missionCount() const { return static_cast<int>(m_missions.size()); }
    const Treasure& getTreasure() const { return m_treasure; }
    Treasure& getTreasure() { return m_treasure; }

    // Null when there is no such mission.
    const MissionInfo::Stages* getMissionsDegres(int missionIndex) const;
    mission_state stateOf(int missionIndex, int difficulty) const;
    // How many of the mission's stages are in that state.
    int countStages(int missionIndex, mission_state state) const;
    bool isPlayable(int missionIndex) const;

    int starsForChest(int chest) const { return (chest + 1) * missionCount(); }
    bool isChestReceived(int chest) const;

    // Takes the star of a stage that has been won, opens what follows it, and returns the StarFlag bits.
    int getStars(int missionIndex, int difficulty);

private:
    void initWithJson(const json::Value& entry);
    StageInfo* stage(int missionIndex, int difficulty);
    bool openNextDifficulty(int missionIndex, int difficulty);
    bool openMission(int missionIndex, int difficulty);
    std::string analyticsLevel(int missionIndex, int difficulty) const;

    int m_id = 0;
    int m_dungeonIndex = 0;
    int m_stars = 0;
    Missions m_missions;
    Treasure m_treasure;
};
