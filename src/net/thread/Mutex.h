#pragma once

#include <pthread.h>

#include <mutex>

class SimpleMutex {
public:
    void Lock() { m_mutex.lock(); }
    void unLock() { m_mutex.unlock(); }

    // For std::lock_guard and std::unique_lock.
    void lock() { Lock(); }
    bool try_lock() { return m_mutex.try_lock(); }
    void unlock() { unLock(); }

private:
    std::mutex m_mutex;
};

// Keeps a POSIX mutex initialised for as long as it lives.
class LifeManager_PThreadMutex {
public:
    explicit LifeManager_PThreadMutex(pthread_mutex_t* mutex) : m_mutex(mutex) { pthread_mutex_init(mutex, nullptr); }
    LifeManager_PThreadMutex(const LifeManager_PThreadMutex&) = delete;
    ~LifeManager_PThreadMutex() { pthread_mutex_destroy(m_mutex); }

private:
    pthread_mutex_t* const m_mutex;
};

// Holds a POSIX mutex for as long as it lives.
class LifeCircleMutexLocker {
public:
    explicit LifeCircleMutexLocker(pthread_mutex_t* mutex) : m_mutex(mutex) { pthread_mutex_lock(mutex); }
    LifeCircleMutexLocker(const LifeCircleMutexLocker&) = delete;
    ~LifeCircleMutexLocker() { pthread_mutex_unlock(m_mutex); }

private:
    pthread_mutex_t* const m_mutex;
};
