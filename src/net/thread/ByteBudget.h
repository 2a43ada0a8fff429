#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

// Bytes that producers hand over and a consumer takes out, under a bound that one producer can wait on. Adding never
// waits, so any thread may add, also the consumer; a thread that can afford to stop asks for room before it makes more.
// What waits for room still adds whatever it makes, so one item larger than the bound passes once the rest is out.
class ByteBudget {
public:
    explicit ByteBudget(std::size_t limit) : m_limit(limit) {}
    ByteBudget(const ByteBudget&) = delete;
    ByteBudget& operator=(const ByteBudget&) = delete;

    void add(std::size_t bytes);
    void release(std::size_t bytes);

    // Returns once less than the bound is held, or once `stopRequested()` is true; it is asked again after wake().
    template <class StopRequested>
    void waitForRoom(StopRequested stopRequested) {
        std::unique_lock lock(m_mutex);
        ++m_waiting;
        m_room.wait(lock, [&] { return m_held < m_limit || stopRequested(); });
        --m_waiting;
    }
    // For a stop request made while a producer waits: call it after making the request.
    void wake();

    std::size_t limit() const { return m_limit; }
    std::size_t held() const;
    // The most that was held at once since the last call.
    std::size_t takePeak();
    bool isWaiting() const;

private:
    const std::size_t m_limit;
    mutable std::mutex m_mutex;
    std::condition_variable m_room;
    std::size_t m_held = 0;
    std::size_t m_peak = 0;
    int m_waiting = 0;
};
