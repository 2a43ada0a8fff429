#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "base/Singleton.h"

// The server's clock: the latest time that an answer carried, advanced by the time passed since (monotonicNowTime), so
// that the phone's clock set forward or back by hand, which the server's does not follow, does not move it. Usable
// from any thread.
class TarvelTime : public Singleton<TarvelTime> {
public:
    TarvelTime();

    // Takes the first time it is given, and after that only one that lies ahead, so the clock never runs backwards.
    void updateTime(std::int64_t serverSeconds);
    // A new world, with no server known yet: the next time given is taken, whatever the last one was.
    void forget();
    std::int64_t getTime() const;

private:
    // What getTime() gives at that moment of monotonicNowTime().
    std::int64_t readAt(std::int64_t passedSeconds) const;

    mutable std::mutex m_mutex;
    bool m_synchronised = false;
    std::int64_t m_serverTime = -1;  // until the first answer, one second short of the time since construction
    std::int64_t m_localSyncTime;    // on monotonicNowTime()
};

// Now on the server's clock, in seconds. Times are 64-bit throughout: they pass 2^31 in 2038.
std::int64_t serverTime();
// Now on the local clock, in seconds.
std::int64_t getNowTime();
// The time passed in seconds, from an origin of its own, for what is left of a wait: the time that the phone slept
// counts, and a phone's clock set forward or back, which the server's does not follow, counts as no time at all, so
// that a wait is neither shortened nor lengthened by it. Any thread.
std::int64_t monotonicNowTime();
// "2024/03/09 17:05", in the local time zone.
std::string getTimeString(std::uint64_t seconds);
