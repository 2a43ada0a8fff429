/*
 * Advances eight clocks and turns each into a strip's scale.
 */
#include "features/battle/view/BattleMap.h"

#include <cmath>

#include "engine/core/Scheduler.h"

namespace {

constexpr float kHorizonExponent = -5;

}  // namespace

void BattleMap::setSpeedUpOver() {
    engine::Scheduler::instance().setTimeScale(1);
}

void BattleMap::update(float seconds) {
    if (!m_isRunEnable) return;
    for (int tag = 0; float& clock : m_clocks) {
        clock += seconds;
        if (clock >= m_period) clock = 0;
        // A clock at 0 gives 2^-5, or 1/32. A missing strip is skipped but still uses up its tag.
        if (Node* strip = childByTag(tag++)) strip->setScale(std::exp2(clock * m_factor / m_period + kHorizonExponent));
    }
}
