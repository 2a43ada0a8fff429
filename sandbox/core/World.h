#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sandbox/core/Player.h"
#include "sandbox/core/Random.h"

namespace sandbox {

class Database;

constexpr Seconds minute = 60;
constexpr Seconds hour = 60 * minute;
constexpr Seconds day = 24 * hour;

struct WorldOptions {
    std::string dataDir;  // empty: nothing is kept
    bool veteran = false;
    std::uint64_t seed = 1;
    std::optional<Seconds> frozenTime;
};

struct Push {
    PlayerId to;
    Command command;
    json::Value body;
};

// All players and all shared state, in memory, with the database behind them. Changes are made inside transact().
class World {
public:
    explicit World(WorldOptions options);
    ~World();

    const WorldOptions& options() const { return m_options; }
    Random& random() { return m_random; }

    // Stands still during a transaction and never goes back.
    Seconds now() const { return m_now; }
    int dayNumber() const { return static_cast<int>(m_now / day); }
    Seconds untilMidnight() const { return day - m_now % day; }
    void advanceClock(Seconds seconds);
    // Catches up with the real time; transact() does this first.
    void readClock();

    // Players who have a role. players() is in the order of their ids: the simulated ones first.
    const Player* find(PlayerId id) const;
    const Player* findByName(const std::string& name) const;
    std::vector<const Player*> players() const;
    std::vector<const Player*> simulatedPlayers() const;
    std::vector<const Player*> onlinePlayers() const;
    // Highest score first; equals stay in the order of their ids.
    std::vector<const Player*> ranking(const std::function<std::int64_t(const Player&)>& score) const;

    // A player to change; refuses an unknown id. Only players reached this way are saved.
    Player& edit(PlayerId id);
    Player& addPlayer();
    const Player* findAccount(const std::string& account, int serverId) const;

    bool isOnline(PlayerId id) const { return m_online.contains(id); }
    void setOnline(PlayerId id, bool online);
    void push(PlayerId to, Command command, json::Value body);
    // To all who are online, except one.
    void broadcast(Command command, const json::Value& body, PlayerId except = 0);

    // A feature's own struct (see STORED_AS). The one from today() starts afresh each day.
    template <class T>
    T& state() {
        return m_state.get<T>(T::documentName);
    }
    template <class T>
    T& today() {
        return m_today.get<T>(T::documentName);
    }
    // The same without a struct.
    json::Value& document(const std::string& feature) { return m_state.get<json::Value>(feature); }
    // 1, 2, 3...: for mails, guilds, orders and whatever else needs an id that is never used again.
    std::uint64_t nextId() { return ++m_lastId; }

    // Runs `change` and commits it. When it throws, everything is as it was before and the exception goes on.
    void transact(const std::function<void()>& change);
    // The pushes of the committed transactions since the last call.
    std::vector<Push> takePushes();
    void forgetToday();

    STORED(m_clockOffset, m_lastId)

private:
    void commit();
    void rollBack();
    json::Value save() const;
    void load(const json::Value& saved);

    WorldOptions m_options;
    std::unique_ptr<Database> m_database;
    Random m_random;
    Seconds m_now = 0;
    Seconds m_clockOffset = 0;
    std::uint64_t m_lastId = 0;
    std::map<PlayerId, std::unique_ptr<Player>> m_players;
    std::set<PlayerId> m_edited;
    std::set<PlayerId> m_online;
    std::vector<Push> m_pushes;
    Documents m_state;
    Documents m_today;
};

}  // namespace sandbox
