/*
 * Keeps the server's time as a pair, the last accepted time and the steady-clock moment it came,
 * and adds the seconds since then on each reading. A mutex keeps the pair consistent between
 * threads.
 */
#include "base/TarvelTime.h"

#include <ctime>

#include "engine/core/Clock.h"

TarvelTime::TarvelTime() : m_localSyncTime(monotonicNowTime()) {}

void TarvelTime::updateTime(std::int64_t serverSeconds) {
    const auto now = monotonicNowTime();
    const std::lock_guard lock(m_mutex);
    // Compared with the advanced clock, not the last answer: 5 seconds after taking 1000, 1004 is
    // dropped and 1006 is taken.
    if (m_synchronised && serverSeconds <= readAt(now)) return;

    m_synchronised = true;
    m_serverTime = serverSeconds;
    m_localSyncTime = now;
}

void TarvelTime::forget() {
    const auto now = monotonicNowTime();
    const std::lock_guard lock(m_mutex);
    m_synchronised = false;
    m_serverTime = -1;
    m_localSyncTime = now;
}

std::int64_t TarvelTime::getTime() const {
    const std::lock_guard lock(m_mutex);
    return readAt(monotonicNowTime());
}

// The caller holds m_mutex, which is not recursive, so locking here again would deadlock.
std::int64_t TarvelTime::readAt(std::int64_t passedSeconds) const {
    return m_serverTime == 0 ? getNowTime() : passedSeconds - m_localSyncTime + m_serverTime;
}

std::int64_t serverTime() {
    return TarvelTime::getInstance()->getTime();
}

std::int64_t getNowTime() {
    return engine::clock::seconds();
}

std::int64_t monotonicNowTime() {
    return engine::clock::steadySeconds();
}

std::string getTimeString(std::uint64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    tzset();
    if (!localtime_r(&time, &local)) return {};

    char text[80];
    return {text, std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local)};
}
