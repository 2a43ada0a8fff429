#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "base/Singleton.h"

// The server's clock: the latest time that an answer carried, advanced by the local clock. Usable from any thread.
class TarvelTime : public Singleton<TarvelTime> {
public:
    TarvelTime();

    // Takes the first time it is given, and after that only one that lies ahead, so the clock never runs backwards.
    void updateTime(std::uint32_t serverSeconds);
    std::uint32_t getTime() const;

private:
    // What getTime() gives at that moment.
    std::uint32_t readAt(std::int64_t localSeconds) const;
    std::uint32_t timeAt(std::int64_t localSeconds) const;

    mutable std::mutex m_mutex;
    bool m_synchronised = false;
    std::uint32_t m_serverTime = UINT32_MAX;
    std::int64_t m_localSyncTime;
};

// Now on the server's clock, in seconds.
std::uint32_t serverTime();
// Now on the local clock, in seconds.
std::int64_t getNowTime();
// "2024/03/09 17:05", in the local time zone.
std::string getTimeString(std::uint64_t seconds);
