#include "base/TarvelTime.h"

#include <ctime>

#include "engine/core/Clock.h"

TarvelTime::TarvelTime() : m_localSyncTime(getNowTime()) {}

void TarvelTime::updateTime(std::int64_t serverSeconds) {
    const auto now = getNowTime();
    const std::lock_guard lock(m_mutex);
    if (m_synchronised && serverSeconds <= readAt(now)) return;

    m_synchronised = true;
    m_serverTime = serverSeconds;
    m_localSyncTime = now;
}

std::int64_t TarvelTime::getTime() const {
    const std::lock_guard lock(m_mutex);
    return readAt(getNowTime());
}

std::int64_t TarvelTime::readAt(std::int64_t localSeconds) const {
    return m_serverTime == 0 ? localSeconds : localSeconds - m_localSyncTime + m_serverTime;
}

std::int64_t serverTime() {
    return TarvelTime::getInstance()->getTime();
}

std::int64_t getNowTime() {
    return engine::clock::seconds();
}

std::int64_t monotonicNowTime() {
    static std::mutex mutex;
    static std::int64_t lastRead = getNowTime();
    static std::int64_t setBack = 0;  // how far the clock has been set back in all
    const std::lock_guard lock(mutex);
    const std::int64_t now = getNowTime();
    if (now < lastRead) setBack += lastRead - now;
    lastRead = now;
    return now + setBack;
}

std::string getTimeString(std::uint64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    tzset();
    if (!localtime_r(&time, &local)) return {};

    char text[80];
    return {text, std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local)};
}
