/*
 * Keeps the players and the shared state in memory and writes changes to the database one
 * transaction at a time. edit() and addPlayer() note which players a change touches; commit() then
 * saves those and the world's own row, and rollBack() reloads the same rows. A change to a player
 * that bypasses edit() is therefore neither saved nor undone.
 */
#include "sandbox/core/World.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "sandbox/core/Database.h"

namespace sandbox {
namespace {

// Every other row of the database is the player with that id.
constexpr std::uint64_t worldRow = 0;
constexpr PlayerId firstPlayerId = 100001;

std::vector<const Player*> keep(std::vector<const Player*> players, auto test) {
    std::erase_if(players, [&](const Player* player) { return !test(*player); });
    return players;
}

}  // namespace

World::World(WorldOptions options)
    : m_options(std::move(options)),
      m_database(std::make_unique<Database>(m_options.dataDir)),
      m_random(m_options.seed) {
    for (const auto& [id, saved] : m_database->readAll()) {
        if (id == worldRow) {
            load(saved);
        } else {
            (m_players[id] = std::make_unique<Player>(*this, id))->load(saved);
        }
    }
    // Has to follow the rows, since m_clockOffset comes with the world's own row.
    readClock();
}

World::~World() = default;

void World::readClock() {
    // The maximum keeps the time from running back when the system clock is set back. A frozenTime
    // of 1000 with an offset of 60 gives 1060.
    m_now = std::max(m_now, m_options.frozenTime.value_or(std::time(nullptr)) + m_clockOffset);
}

void World::advanceClock(Seconds seconds) {
    require(seconds >= 0, RetCode::E_INVALID_OP);
    // The offset is what gets saved and shifts later readings; m_now moves too so that the new
    // time holds at once.
    m_clockOffset += seconds;
    m_now += seconds;
}

const Player* World::find(PlayerId id) const {
    const auto entry = m_players.find(id);
    // An account that has logged in but has no role yet is hidden here, while edit() and
    // findAccount() do reach it.
    return entry != m_players.end() && entry->second->hasRole() ? entry->second.get() : nullptr;
}

const Player* World::findByName(const std::string& name) const {
    const auto named = keep(players(), [&](const Player& player) { return player.name == name; });
    return named.empty() ? nullptr : named.front();
}

const Player* World::findAccount(const std::string& account, int serverId) const {
    for (const auto& [id, player] : m_players) {
        if (!player->simulated && player->account == account && player->serverId == serverId) return player.get();
    }
    return nullptr;
}

std::vector<const Player*> World::players() const {
    std::vector<const Player*> all;
    for (const auto& [id, player] : m_players) {
        if (player->hasRole()) all.push_back(player.get());
    }
    return all;
}

std::vector<const Player*> World::simulatedPlayers() const {
    return keep(players(), [](const Player& player) { return player.simulated; });
}

std::vector<const Player*> World::onlinePlayers() const {
    return keep(players(), [this](const Player& player) { return isOnline(player.id); });
}

std::vector<const Player*> World::ranking(const std::function<std::int64_t(const Player&)>& score) const {
    // A multimap keeps equal keys in the order of insertion, and players() comes in the order of
    // ids: scores 5, 9, 5 for ids 1, 2, 3 rank as 2, 1, 3.
    std::multimap<std::int64_t, const Player*, std::greater<>> byScore;
    for (const auto* player : players()) byScore.emplace(score(*player), player);
    std::vector<const Player*> ranked;
    for (const auto& [points, player] : byScore) ranked.push_back(player);
    return ranked;
}

Player& World::edit(PlayerId id) {
    const auto entry = m_players.find(id);
    require(entry != m_players.end(), RetCode::E_INVALID_PLAYER);
    // The insertion succeeds once per player and transaction, so regenerate() runs at the first
    // edit and not again.
    if (m_edited.insert(id).second) entry->second->regenerate();
    return *entry->second;
}

Player& World::addPlayer() {
    // The map is ordered by id, so its last key is the highest: after 100007 comes 100008.
    const auto id = m_players.empty() ? firstPlayerId : m_players.rbegin()->first + 1;
    m_edited.insert(id);
    return *(m_players[id] = std::make_unique<Player>(*this, id));
}

void World::setOnline(PlayerId id, bool online) {
    if (online) {
        m_online.insert(id);
    } else {
        m_online.erase(id);
    }
}

void World::push(PlayerId to, Command command, json::Value body) {
    // A push to someone offline is dropped, not kept for later.
    if (isOnline(to)) m_pushes.push_back({to, command, std::move(body)});
}

void World::broadcast(Command command, const json::Value& body, PlayerId except) {
    for (const auto* player : onlinePlayers()) {
        if (player->id != except) push(player->id, command, body);
    }
}

std::vector<Push> World::takePushes() {
    return std::exchange(m_pushes, {});
}

void World::forgetToday() {
    m_today.clear();
    // Goes through edit() so that the cleared players are saved, which needs a surrounding
    // transact().
    for (const auto* player : players()) edit(player->id).forgetToday();
}

void World::transact(const std::function<void()>& change) {
    readClock();
    // Pushes of earlier transactions that nobody has taken yet survive a failure. `change` must
    // not call takePushes(), or the resize below would add blank entries.
    const auto earlierPushes = m_pushes.size();
    try {
        change();
        // Inside the try block, so that a failed save undoes the change as well.
        commit();
    } catch (...) {
        m_pushes.resize(earlierPushes);
        rollBack();
        throw;
    }
}

void World::commit() {
    Database::Rows rows{{worldRow, save()}};
    for (const auto id : m_edited) rows[id] = m_players.at(id)->save();
    m_database->write(rows);
    // Comes after the write: if that throws, rollBack() still needs the ids.
    m_edited.clear();
}

void World::rollBack() {
    load(m_database->read(worldRow));
    for (const auto id : std::exchange(m_edited, {})) {
        // A player without a row was added in this transaction, so the object goes away and
        // references to it end here.
        if (const auto saved = m_database->read(id); saved.isNull()) {
            m_players.erase(id);
        } else {
            m_players.at(id)->load(saved);
        }
    }
}

json::Value World::save() const {
    auto saved = stored::save(*this);
    saved["state"] = m_state.save();
    saved["today"] = m_today.save();
    return saved;
}

void World::load(const json::Value& saved) {
    stored::load(saved, *this);
    m_state.load(json::member(saved, "state"));
    m_today.load(json::member(saved, "today"));
}

}  // namespace sandbox
