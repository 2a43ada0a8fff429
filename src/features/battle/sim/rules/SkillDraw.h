#pragma once

#include <algorithm>
#include <vector>

#include "features/battle/sim/rules/BattlePlayer.h"

/// The skills of a weighted draw, laid end to end. A slice includes both its ends, so the first skill has one chance
/// more than its weight, and even a weight of 0 can come up.
class SkillDraw {
public:
    void add(SkillItem& item, int weight) {
        const int rangeHigh = exact::sum(m_sum, weight);
        m_slices.push_back({&item, m_sum, rangeHigh});
        m_sum = rangeHigh;
    }

    /// Makes this the only skill. The weights added so far still count towards the size of the draw.
    void keepOnly(SkillItem& item, int rangeHigh) { m_slices = {{&item, 0, rangeHigh}}; }

    bool isEmpty() const { return m_slices.empty(); }

    /// The skill that a draw lands on, or null.
    SkillItem* pick(int draw) const {
        const int value = draw % std::max(m_sum, exact::kWhole);
        for (const auto& slice : m_slices) {
            if (slice.rangeLow <= value && value <= slice.rangeHigh) return slice.item;
        }
        return nullptr;
    }

private:
    struct Slice {
        SkillItem* item;
        int rangeLow;
        int rangeHigh;
    };

    std::vector<Slice> m_slices;
    int m_sum = 0;
};
