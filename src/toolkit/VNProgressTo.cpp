#include "toolkit/VNProgressTo.h"

#include <cmath>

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
    const int change = targetPercent - m_startPercent + kFull * laps;
    const int speed = static_cast<int>(percentPerSecond);
    m_velocity = change >= 0 ? speed : -speed;
    if (percentPerSecond != 0) setDuration(std::abs(change / percentPerSecond));
}

void VNProgressTo::update(float progress) {
    int percent = static_cast<int>(m_startPercent + duration() * progress * m_velocity + 0.5f);
    if (m_fullTimes < percent / kFull) {
        m_fullTimes = percent / kFull;
        m_onFull(this);
    }

    while (percent > kFull) percent -= kFull;
    if (percent == kFull && m_fullShowsZero) percent = 0;
    if (m_bar) m_bar->setPercent(percent);
    if (progress >= 1) m_onFinish(this);
}

}  // namespace vorn
