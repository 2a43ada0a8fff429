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
    void updateTime(std::int64_t serverSeconds);
    std::int64_t getTime() const;

private:
    // What getTime() gives at that moment.
    std::int64_t readAt(std::int64_t localSeconds) const;

    mutable std::mutex m_mutex;
    bool m_synchronised = false;
    std::int64_t m_serverTime = -1;  // until the first answer, one second short of the time since construction
    std::int64_t m_localSyncTime;
};

// Now on the server's clock, in seconds. Times are 64-bit throughout: they pass 2^31 in 2038.
std::int64_t serverTime();
// Now on the local clock, in seconds.
std::int64_t getNowTime();
// The local clock in seconds as a measure of time passed, for what is left of a wait that the server gave: a jump
// forward, as after the phone slept, counts at once, and a clock set back, as a phone's is when it is set right, counts
// as no time at all, so that what is left never grows again. Any thread.
std::int64_t monotonicNowTime();
// "2024/03/09 17:05", in the local time zone.
std::string getTimeString(std::uint64_t seconds);
