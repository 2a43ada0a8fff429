/*
 * Keeps the configs in one vector and their indices in a hash table, which grow() rebuilds from
 * that vector.
 */
#include "features/battle/sim/rules/SkillConfigs.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::size_t kFirstSlots = 16;

}  // namespace

void SkillConfigs::clear() {
    m_configs.clear();
    std::ranges::fill(m_slots, kFree);
}

void SkillConfigs::store(const BattleSkillConfig& config) {
    // A free slot must remain, or slotOf() could search forever. The ninth config takes 16 slots
    // to 32.
    if (2 * (m_configs.size() + 1) > m_slots.size()) grow();
    int& index = m_slots[slotOf(config.skill_id)];
    if (index != kFree) {
        m_configs[index] = config;
        return;
    }
    index = static_cast<int>(m_configs.size());
    m_configs.push_back(config);
}

void SkillConfigs::grow() {
    const std::size_t slots = m_slots.empty() ? kFirstSlots : 2 * m_slots.size();
    // Set before slotOf() is used below: 16 slots need 4 bits, a shift of 28.
    m_shift = 32 - std::countr_zero(slots);
    m_slots.assign(slots, kFree);
    for (std::size_t index = 0; index < m_configs.size(); ++index) {
        m_slots[slotOf(m_configs[index].skill_id)] = static_cast<int>(index);
    }
}
