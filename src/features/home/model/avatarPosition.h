#pragma once

#include <map>
#include <mutex>

#include "base/Singleton.h"
#include "engine/render/Geometry.h"

/// The points of a floor where idle figures may stand, each free or claimed. Every change runs under the lock.
class avatarPosition : public Singleton<avatarPosition> {
public:
    /// Whether each point is claimed, by x * 10000 + y.
    using Grid = std::map<int, bool>;

    // Each of these replaces the grid by a floor's, all free.
    void setTarvernRect();
    void setFishRect();

    void clearAllPoint();
    /// Claims a random free point. On a full floor it is any point, and nothing is claimed.
    engine::Vec2 getNewPosition();
    /// Frees the point, if it is one of the grid's.
    void deletePosition(engine::Vec2 point);

    const Grid& getconfig() const { return m_grid; }
    void setconfig(Grid grid) { m_grid = std::move(grid); }

private:
    friend Singleton;
    avatarPosition();

    void addRow(int y, int firstX, int lastX, int step);

    std::mutex m_lock;
    Grid m_grid;
};

/// Whether a player's "state" has the bit of the tavern brawl, which is the only flag that is ever asked for.
constexpr bool HasState(unsigned state, unsigned flag) {
    return flag != 0 && (state & 1) != 0;
}
