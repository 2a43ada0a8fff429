#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "features/battle/sim/rules/BattleSkillConfig.h"

/// The numbers of a battle's skills by id. Every step looks a few dozen of them up among a few dozen ids, so this is a
/// hash table that is open addressed and at most half full: a lookup neither divides nor follows a chain.
class SkillConfigs {
public:
    /// Keeps the table's room for the next battle.
    void clear();
    /// In place of any config with the same id.
    void store(const BattleSkillConfig& config);
    /// Null for an unknown id. Valid until the next store() or clear().
    const BattleSkillConfig* find(int skillID) const {
        if (m_slots.empty()) return nullptr;
        const int index = m_slots[slotOf(skillID)];
        return index == kFree ? nullptr : &m_configs[index];
    }

private:
    static constexpr int kFree = -1;
    static constexpr std::uint32_t kGoldenRatio = 0x9E3779B9U;  // 2^32 divided by the golden ratio

    /// The id's slot, or the free one where it would go. The search starts at the top bits of the id times the golden
    /// ratio, which every bit of the id stirs.
    std::size_t slotOf(int skillID) const {
        const std::size_t last = m_slots.size() - 1;
        std::size_t slot = (static_cast<std::uint32_t>(skillID) * kGoldenRatio) >> m_shift;
        while (m_slots[slot] != kFree && m_configs[m_slots[slot]].skill_id != skillID) slot = (slot + 1) & last;
        return slot;
    }
    void grow();

    std::vector<BattleSkillConfig> m_configs;  // in the order first stored
    std::vector<int> m_slots;                  // indices into m_configs, or kFree
    int m_shift = 0;                           // leaves as many bits of a 32-bit hash as m_slots needs
};
