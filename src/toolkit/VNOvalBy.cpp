/*
 * Places a node on an ellipse by its phase, and derives its scale, brightness and z-order from how
 * far that phase is from the front. Each step sets them all anew from the progress, so nothing
 * carries over between steps.
 */
#include "toolkit/VNOvalBy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace vorn {
namespace {

// Per unit of phase away from the front.
constexpr float kShrinking = 1.2f;
constexpr float kDarkening = 2.4f;
constexpr float kFrontZOrder = 180;

}  // namespace

VNOvalBy* VNOvalBy::actionWithDuration(float seconds, const VNOvalConfig& ellipse, bool /*flag*/, float fromPhase,
                                       float toPhase) {
    return engine::make<VNOvalBy>(seconds, ellipse, fromPhase, toPhase);
}

VNOvalBy::VNOvalBy(float seconds, const VNOvalConfig& ellipse, float fromPhase, float toPhase)
    : Action(seconds), m_ellipse(ellipse), m_from(fromPhase), m_to(toPhase) {}

void VNOvalBy::update(float progress) {
    const float phase = m_from + (m_to - m_from) * progress;
    const float turn = std::abs(phase);
    // Phases from -1 to 1 fold into 0 to 0.5: both 0.25 and 0.75 give 0.25. At the back, 0.5 gives
    // a scale of 0.4 and black.
    const float fromFront = turn > 0.5f ? 1 - turn : turn;

    const float scale = 1 - kShrinking * fromFront;
    const int light = static_cast<int>(std::max(1 - kDarkening * fromFront, 0.0f) * 255);
    target()->setScale(scale);
    target()->setColor({light, light, light});
    target()->setZOrder(static_cast<int>(scale * kFrontZOrder));

    const auto [origin, a, c] = m_ellipse;
    // With c smaller than a, the ellipse collapses to a horizontal line.
    const float b = std::sqrt(std::max(c * c - a * a, 0.0f));
    // The quarter turn back puts phase 0 at the lowest point, (a, -b) from the origin, and phase
    // 0.25 at the rightmost, (2a, 0).
    const float angle = 2 * std::numbers::pi_v<float> * (phase - 0.25f);
    target()->setPosition(origin + engine::Vec2{a * std::cos(angle) + a, b * std::sin(angle)});
}

}  // namespace vorn
