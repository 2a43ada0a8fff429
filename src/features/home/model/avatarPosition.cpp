/*
 * Hands out random standing points on a floor and remembers which are claimed. The rows of a floor
 * fill the grid, getNewPosition claims a free point, and deletePosition turns a point back into
 * its key to release it.
 */
#include "features/home/model/avatarPosition.h"

#include <cmath>
#include <vector>

#include "engine/core/Random.h"

namespace {

constexpr int kKeyBase = 10000;

// Undoes x * 10000 + y, which works while y stays between 0 and 9999: key 2000155 gives x 200 and
// y 155.
engine::Vec2 pointOf(int key) {
    return {key / kKeyBase, key % kKeyBase};
}

}  // namespace

avatarPosition::avatarPosition() {
    const std::lock_guard hold(m_lock);
    addRow(155, 200, 1800, 100);
    addRow(265, 230, 1730, 100);
    addRow(380, 320, 1720, 100);
    addRow(480, 740, 1740, 100);
}

void avatarPosition::setTarvernRect() {
    const std::lock_guard hold(m_lock);
    m_grid.clear();
    for (int y = 155; y <= 855; y += 100) addRow(y, 320, 1720, 100);
}

void avatarPosition::setFishRect() {
    const std::lock_guard hold(m_lock);
    m_grid.clear();
    for (int y = 70; y <= 120; y += 10) addRow(y, 200, 2650, 10);
    // Further back, the hut is in the way.
    for (int y = 130; y <= 250; y += 10) {
        addRow(y, 200, 380, 10);
        addRow(y, 540, 2650, 10);
    }
}

void avatarPosition::clearAllPoint() {
    const std::lock_guard hold(m_lock);
    for (auto& [key, claimed] : m_grid) claimed = false;
}

engine::Vec2 avatarPosition::getNewPosition() {
    const std::lock_guard hold(m_lock);
    if (m_grid.empty()) return {};

    std::vector<int> free;
    for (const auto& [key, claimed] : m_grid) {
        if (!claimed) free.push_back(key);
    }
    if (free.empty())
        return pointOf(std::next(m_grid.begin(), engine::random::below(static_cast<int>(m_grid.size())))->first);

    const int key = free[engine::random::below(static_cast<int>(free.size()))];
    m_grid[key] = true;
    return pointOf(key);
}

void avatarPosition::deletePosition(engine::Vec2 point) {
    const std::lock_guard hold(m_lock);
    const double key = static_cast<double>(point.x) * kKeyBase + point.y;
    // Keeps the cast below within the range of int. Written as a negation, the test also turns
    // away NaN.
    if (!(std::abs(key) < 2e9)) return;
    if (const auto entry = m_grid.find(static_cast<int>(key)); entry != m_grid.end()) entry->second = false;
}

// Takes no lock itself: the callers hold m_lock, and locking it twice would hang. From 200 to 1800
// by 100 it adds 17 points, both ends included.
void avatarPosition::addRow(int y, int firstX, int lastX, int step) {
    for (int x = firstX; x <= lastX; x += step) m_grid[x * kKeyBase + y] = false;
}
