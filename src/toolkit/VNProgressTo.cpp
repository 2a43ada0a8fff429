/*
 * Moves a bar along one running count that may pass 100 several times. The constructor turns laps
 * and target into a duration and a signed speed; each update works out the count from the
 * progress, reports newly completed laps and folds the count back into the bar's range.
 */
#include "toolkit/VNProgressTo.h"

#include <cmath>
#include <cstdint>

#include "base/Numbers.h"

namespace vorn {
namespace {

constexpr int kFull = 100;

}  // namespace

VNProgressTo* VNProgressTo::createWithUIloadingBar(LoadingBar* bar, int laps, int targetPercent, float percentPerSecond,
                                                   bool fullShowsZero) {
    return engine::make<VNProgressTo>(bar, laps, targetPercent, percentPerSecond, fullShowsZero);
}

VNProgressTo::VNProgressTo(LoadingBar* bar, int laps, int targetPercent, float percentPerSecond, bool fullShowsZero)
    : Action(0), m_bar(bar), m_fullShowsZero(fullShowsZero), m_startPercent(bar->percent()) {
    // Laps come from the server's numbers, so this is worked out wider than int.
    const double change = static_cast<double>(targetPercent) - m_startPercent + static_cast<double>(kFull) * laps;
    const int speed = static_cast<int>(percentPerSecond);
    m_velocity = change >= 0 ? speed : -speed;
    // From 80 to 30 with one lap the change is 50, which at 25 a second lasts 2 seconds. A speed
    // of zero skips the division and leaves the duration at 0.
    if (percentPerSecond != 0) setDuration(static_cast<float>(std::abs(change / percentPerSecond)));
}

void VNProgressTo::update(float progress) {
    const auto reached = static_cast<std::int64_t>(m_startPercent + duration() * progress * m_velocity + 0.5f);
    if (m_fullTimes < reached / kFull) {
        m_fullTimes = clampedTo<int>(reached / kFull);
        m_onFull(this);
    }

    // Taking one off before the remainder and adding it back shows a whole lap as 100, not 0: a
    // count of 105 gives 5, and 200 gives 100.
    int percent = reached > kFull ? static_cast<int>((reached - 1) % kFull + 1) : clampedTo<int>(reached);
    if (percent == kFull && m_fullShowsZero) percent = 0;
    if (m_bar) m_bar->setPercent(percent);
    if (progress >= 1) m_onFinish(this);
}

}  // namespace vorn
