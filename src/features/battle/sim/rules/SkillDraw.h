#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "features/battle/sim/rules/BattlePlayer.h"

/// The skills of a weighted draw, laid end to end. A slice includes both its ends, so the first skill has one chance
/// more than its weight, and even a weight of 0 can come up.
class SkillDraw {
public:
    void add(SkillItem& item, int weight) {
        const int rangeHigh = exact::sum(m_sum, weight);
        append({&item, m_sum, rangeHigh});
        m_sum = rangeHigh;
    }

    /// Makes this the only skill. The weights added so far still count towards the size of the draw.
    void keepOnly(SkillItem& item, int rangeHigh) {
        m_count = 0;
        m_more.clear();
        append({&item, 0, rangeHigh});
    }

    bool isEmpty() const { return m_count == 0; }

    /// The skill that a draw lands on, or null.
    SkillItem* pick(int draw) const {
        const int value = draw % std::max(m_sum, exact::kWhole);
        const auto landsOn = [value](const Slice& slice) {
            return slice.rangeLow <= value && value <= slice.rangeHigh;
        };
        const auto inPlace = m_inPlace.begin() + std::min(m_count, kInPlace);
        if (const auto found = std::find_if(m_inPlace.begin(), inPlace, landsOn); found != inPlace) return found->item;
        const auto found = std::ranges::find_if(m_more, landsOn);
        return found == m_more.end() ? nullptr : found->item;
    }

private:
    struct Slice {
        SkillItem* item;
        int rangeLow;
        int rangeHigh;
    };

    // A draw is made on every step, mostly among a fighter's handful of skills: those need no allocation.
    static constexpr std::size_t kInPlace = 8;

    void append(const Slice& slice) {
        if (m_count < kInPlace) {
            m_inPlace[m_count] = slice;
        } else {
            m_more.push_back(slice);
        }
        ++m_count;
    }

    std::array<Slice, kInPlace> m_inPlace;
    std::vector<Slice> m_more;  // the slices after the first kInPlace
    std::size_t m_count = 0;
    int m_sum = 0;
};
