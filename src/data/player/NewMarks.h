#pragma once

#include <set>

// The places in a bag that hold something the player has not looked at yet.
class NewMarks {
public:
    bool contains(int place) const { return m_places.contains(place); }
    int count() const { return static_cast<int>(m_places.size()); }
    // Whether anything has arrived since the last clear(). Until then there is no badge to bring up to date.
    bool isInUse() const { return m_inUse; }

    void startUsing() { m_inUse = true; }
    void add(int place) {
        startUsing();
        m_places.insert(place);
    }
    void remove(int place) { m_places.erase(place); }
    void clear() { *this = {}; }

private:
    std::set<int> m_places;
    bool m_inUse = false;
};
