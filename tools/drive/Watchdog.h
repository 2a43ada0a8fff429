#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace drive {

/// Ends the process when the thread that made it stops coming back to the driver: a frame, a tap or a word of a
/// journey that runs for longer than `limit` of real time. It prints `lastWords` first, then where that thread is and
/// what is on screen, and exits with status 1. Real time only: the game's clock is left alone, and so is a process
/// that a debugger holds. One at a time.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, const std::string& lastWords);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// The watched thread has come back.
    void pet();

private:
    void watch();

    std::chrono::seconds m_limit;
    // Made in advance: when it is said, the stuck thread may hold the allocator's lock.
    std::string m_verdict;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::thread m_thread;
};

/// While it lives, a crash on any thread prints `lastWords`, then the stack of the thread that crashed, and the
/// process ends by the same signal: a fault, a bus error, an arithmetic fault, an illegal instruction or an abort.
/// A sanitizer that handles one of these itself keeps it, as its own report shows the stack, and `lastWords` follow
/// that report and any other that ends the process. One at a time.
class CrashReport {
public:
    explicit CrashReport(const std::string& lastWords);
    ~CrashReport();
    CrashReport(const CrashReport&) = delete;
    CrashReport& operator=(const CrashReport&) = delete;

private:
    // Made in advance, as the crashed thread may hold the allocator's lock.
    std::string m_lastWords;
};

}  // namespace drive
