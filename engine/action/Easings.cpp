/*
 * Supplies the curves that ease() applies to an action's progress. Most "out" and "in-out" easings
 * are derived from the "in" curve through outOf() and inOutOf(), while easeOut() uses the inverse
 * exponent instead.
 */
#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"

namespace engine::actions {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is given by its "in" curve; the other two are made from that.
auto outOf(auto in) {
    return [in](float t) { return 1 - in(1 - t); };
}

auto inOutOf(auto in) {
    // Joins two half-size copies at the middle: with a square, 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    return [in](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

auto power(float exponent) {
    return [exponent](float t) { return std::pow(t, exponent); };
}

float exponential(float t) {
    // The formula alone gives about 0.001 at 0, so the test makes the curve start at exactly 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

auto elastic(float period) {
    // The cosine is 1 at t = 1, so the swings end on the goal. On the way they go below 0: with
    // period 0.3, t = 0.85 gives about -0.35.
    return [period](float t) { return exponential(t) * std::cos((t - 1) * 2 * kPi / period); };
}

}  // namespace

Action* easeIn(Action* action, float rate) {
    return ease(action, power(rate));
}

Action* easeOut(Action* action, float rate) {
    // A rate of 2 takes the square root, so 0.25 becomes 0.5.
    return ease(action, power(1 / rate));
}

Action* easeInOut(Action* action, float rate) {
    return ease(action, inOutOf(power(rate)));
}

Action* easeExponentialIn(Action* action) {
    return ease(action, exponential);
}

Action* easeExponentialOut(Action* action) {
    return ease(action, outOf(exponential));
}

Action* easeExponentialInOut(Action* action) {
    return ease(action, inOutOf(exponential));
}

Action* easeSineIn(Action* action) {
    return ease(action, sine);
}

Action* easeSineOut(Action* action) {
    return ease(action, outOf(sine));
}

Action* easeSineInOut(Action* action) {
    return ease(action, inOutOf(sine));
}

Action* easeElasticIn(Action* action, float period) {
    return ease(action, elastic(period));
}

Action* easeElasticOut(Action* action, float period) {
    return ease(action, outOf(elastic(period)));
}

Action* easeElasticInOut(Action* action, float period) {
    return ease(action, inOutOf(elastic(period)));
}

}  // namespace engine::actions
