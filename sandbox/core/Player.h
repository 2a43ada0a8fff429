#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "base/Command.h"
#include "sandbox/core/Bag.h"
#include "sandbox/core/Deed.h"
#include "sandbox/core/Documents.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Roster.h"

namespace sandbox {

class World;

using PlayerId = std::uint64_t;
using Seconds = std::int64_t;

// The avatar parts that a figure wears.
struct Outfit {
    int head = 0;
    int clothes = 0;
    int trousers = 0;
    int shoes = 0;
    STORED(head, clothes, trousers, shoes)
};

// One role, real or simulated. What only one feature needs lives in that feature's state<T>().
class Player {
public:
    static constexpr int topLevel = 100;

    Player(World& world, PlayerId playerId) : id(playerId), m_world(world) {}

    World& world() const { return m_world; }
    bool hasRole() const { return !name.empty(); }

    // A feature's own struct (see STORED_AS). The one from today() starts afresh each day.
    template <class T>
    T& state() {
        return m_state.get<T>(T::documentName);
    }
    template <class T>
    const T& state() const {
        return m_state.get<T>(T::documentName);
    }
    template <class T>
    T& today() {
        return m_today.get<T>(T::documentName);
    }
    template <class T>
    const T& today() const {
        return m_today.get<T>(T::documentName);
    }
    // The same without a struct.
    json::Value& document(const std::string& feature) { return m_state.get<json::Value>(feature); }

    std::int64_t balance(Balance which) const;
    // Experience raises the level. Stamina and energy may pass their limits.
    void give(Balance which, std::int64_t amount);
    // Refuses with the balance's own "not enough" code.
    void spend(Balance which, std::int64_t amount);

    // These refuse when the backpack or the hero list is full.
    void give(const Goods& goods);
    void give(const GoodsList& list);
    // Returns what did not fit.
    GoodsList giveWhatFits(const GoodsList& list);

    int level() const { return m_level; }
    // Sets the experience to the start of that level, with no gifts and no deeds.
    void setLevel(int level);

    int vipLevel() const;
    int chargedDiamonds() const { return m_chargedDiamonds; }
    // Counts diamonds towards the VIP level; it does not give them.
    void addCharge(int diamonds);

    // Of Balance::Stamina or Balance::Energy.
    int limit(Balance meter) const;
    Seconds lastCredited(Balance meter) const;
    // Credits the points that are due. World::edit does this.
    void regenerate();
    // A full meter starts counting from now; for when the client is told the time.
    void restartFullMeters();

    // Lets the other features count what this player did.
    void announce(Deed deed, std::int64_t subject = 0, std::int64_t amount = 1);
    // Sent after the answer, if the command is not refused and the player is online.
    void push(Command command, json::Value body) const;

    void forgetToday() { m_today.clear(); }
    json::Value save() const;
    void load(const json::Value& saved);

    const PlayerId id;
    std::string account;  // the channel's user id; empty for a simulated player
    int serverId = 0;
    bool simulated = false;
    Seconds createdAt = 0;
    Seconds lastSeenAt = 0;

    std::string name;  // plain text, not escaped
    std::string signature;
    bool male = true;
    Outfit outfit;
    std::set<int> avatarParts;

    Bag bag;
    Fragments fragments;
    Roster roster;
    std::set<int> finishedGuides;

    // Each is kept by one feature and read by several.
    int mainProgress = 1;  // the last open dungeon
    int stars = 0;         // those that the church has not spent
    int arenaGrade = 0;
    int tavernWinStreak = 0;

    STORED(account, serverId, simulated, createdAt, lastSeenAt, name, signature, male, outfit, avatarParts, bag,
           fragments, roster, finishedGuides, mainProgress, stars, arenaGrade, tavernWinStreak, m_level,
           m_chargedDiamonds, m_balances, m_lastCredited)

private:
    void giveItem(int itemId, std::int64_t count);
    bool hasRoomFor(const Goods& goods) const;
    void climbLevels();

    World& m_world;
    int m_level = 1;
    int m_chargedDiamonds = 0;
    std::map<Balance, std::int64_t> m_balances;
    std::map<Balance, Seconds> m_lastCredited;
    Documents m_state;
    Documents m_today;
};

}  // namespace sandbox
