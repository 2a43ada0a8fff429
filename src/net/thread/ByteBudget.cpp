#include "net/thread/ByteBudget.h"

#include <algorithm>
#include <utility>

void ByteBudget::add(std::size_t bytes) {
    const std::lock_guard locked(m_mutex);
    m_held += bytes;
    m_peak = std::max(m_peak, m_held);
}

void ByteBudget::release(std::size_t bytes) {
    {
        const std::lock_guard locked(m_mutex);
        m_held -= std::min(bytes, m_held);
        if (m_held >= m_limit) return;
    }
    m_room.notify_all();
}

void ByteBudget::wake() {
    // Under the lock, so that a producer that has just found no stop request is already waiting.
    { const std::lock_guard locked(m_mutex); }
    m_room.notify_all();
}

std::size_t ByteBudget::held() const {
    const std::lock_guard locked(m_mutex);
    return m_held;
}

std::size_t ByteBudget::takePeak() {
    const std::lock_guard locked(m_mutex);
    return std::exchange(m_peak, m_held);
}

bool ByteBudget::isWaiting() const {
    const std::lock_guard locked(m_mutex);
    return m_waiting > 0;
}
