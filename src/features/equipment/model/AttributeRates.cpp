/*
 * Converts attribute points into the rates that the panels print, with a straight part and a
 * flattening part for each curve.
 */
#include "features/equipment/model/AttributeRates.h"

#include "base/Format.h"

namespace {

constexpr unsigned kKnee = 5000;
constexpr float kRoundsToThreeDigits = 99.5f;

}  // namespace

float ratePercent(unsigned points) {
    const auto value = static_cast<float>(points);
    // Both branches meet at 50 for 5000 points; 15000 points give 75.
    return points > kKnee ? value * 100 / (value + kKnee) : value * 100 * 0.0001f;
}

float attacksPerSecond(unsigned speed) {
    const double value = speed;
    // A speed of 2500 gives 2, 5000 gives 3 and 15000 gives 4.
    return static_cast<float>(1 + (speed > kKnee ? 4 * value / (value + kKnee) : value * 0.0004));
}

std::string rateText(unsigned points) {
    const float rate = ratePercent(points);
    // With two significant digits, 99.5 and above would print as 1e+02.
    return formatText(rate >= kRoundsToThreeDigits ? "%.0f%%" : "%.2g%%", rate);
}

std::string attackSpeedText(unsigned speed) {
    return formatText("%.2g/s", attacksPerSecond(speed));
}
