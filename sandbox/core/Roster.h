#pragma once

#include <cstdint>
#include <vector>

#include "sandbox/core/Stored.h"

namespace sandbox {

// A skill in one of a hero's six slots, or in the player's skill backpack.
struct Skill {
    enum class Status { Own = 1, Open = 2, Locked = 3 };

    int id = 0;  // 0: an empty slot
    int level = 0;
    std::int64_t exp = 0;
    Status status = Status::Open;
    int bagPos = 0;  // in the skill backpack
    STORED(id, level, exp, status, bagPos)
};

// One of a player's heroes. It is not called Hero, which is the client's record.
struct OwnedHero {
    static constexpr int skillSlots = 6;
    static constexpr int nowhere = -1;

    // A hero of that row of the hero table, at level 1; refuses an unknown id.
    static OwnedHero make(int id);

    // Sets the level, and the experience at which it starts.
    void setLevel(int newLevel);
    // Sets the evolution level, and opens or locks the skill slots that depend on it.
    void setEvolution(int newEvolution);
    bool isRemovable() const { return stagePos == nowhere && linkSlot == nowhere && evolution == 0; }

    int id = 0;
    int serial = 0;  // stays the same while the hero's position shifts
    int level = 1;
    std::int64_t exp = 0;
    int loveLevel = 1;
    std::int64_t loveExp = 0;
    int evolution = 0;
    int stagePos = nowhere;  // 0 to 2
    int linkSlot = nowhere;  // 0 to 5, two for each stage position
    bool learning = false;
    std::vector<Skill> skills;  // by slot
    STORED(id, serial, level, exp, loveLevel, loveExp, evolution, stagePos, linkSlot, learning, skills)
};

// A player's heroes. A hero's "bp_pos" is its index; index 0 is the one in the church.
struct Roster {
    static constexpr int stageSlots = 3;
    static constexpr int linkSlots = 6;
    static constexpr int capacity = 200;

    // The hero that a request's record names by "bp_pos" and "pro_id"; refuses when they do not match.
    OwnedHero& named(const json::Value& record);
    int positionOf(const OwnedHero& hero) const;

    OwnedHero* onStage(int stagePos);
    const OwnedHero* onStage(int stagePos) const;
    const OwnedHero* linkedIn(int linkSlot) const;
    // The heroes on stage, in slot order.
    std::vector<const OwnedHero*> lineUp() const;

    // Adding and removing invalidate references to heroes. A new hero shares the love of its kin.
    OwnedHero& add(int id);
    // By the positions before the removal; refuses repeats and heroes that are not removable.
    void remove(std::vector<int> positions);
    // Empties both link slots of a stage position.
    void clearLinks(int stagePos);
    // For a hero that has become another: it leaves its link slot, and loses the heroes linked to it.
    void clearLinksOf(OwnedHero& hero);

    std::vector<OwnedHero> heroes;
    int lastSerial = 0;
    STORED(heroes, lastSerial)
};

}  // namespace sandbox
