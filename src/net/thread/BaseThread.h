#pragma once

#include <pthread.h>

#include <atomic>
#include <cstddef>

// A joinable thread with a stop request. It goes from not started (id -1) through starting (id 0), running and finished
// to joined or detached (id -1 again), and only then can it be started anew.
class BaseThread {
public:
    BaseThread() = default;
    BaseThread(const BaseThread&) = delete;
    BaseThread& operator=(const BaseThread&) = delete;
    // Joins. A subclass whose Entry() uses its own members must join in its own destructor.
    virtual ~BaseThread();

    // False when the system is out of threads; every other failure is fatal.
    bool Start();
    bool Join();
    // False when there is no thread to wait for.
    bool StopAndWaitForExit();

    void SendStopRequest() { m_stopRequested = true; }
    bool IsStopRequested() const { return m_stopRequested; }
    bool IsAlive() const { return m_alive; }
    bool IsJoinable() const { return m_handle != pthread_t{}; }
    // The kernel's id; waits while the thread is starting.
    int GetId() const;
    pthread_t GetHandle() const { return m_handle; }

    // 0 leaves the size to the platform.
    void SetStackSize(std::size_t size) { m_stackSize = size; }
    static void SetDefaultStackSize(std::size_t size) { s_defaultStackSize = size; }

    // Null on a thread that was not started through this class.
    static BaseThread* GetCurrent();

protected:
    bool DoDetach();
    // The last thing that runs on the thread, also after ThisThread::Exit().
    virtual void OnExit() { m_alive = false; }
    virtual void Entry() = 0;

private:
    static constexpr int kNoThread = -1;
    static constexpr int kStarting = 0;

    static void* StaticEntry(void* thread);
    void forgetThread();

    static inline std::atomic<std::size_t> s_defaultStackSize = 0;

    pthread_t m_handle{};
    std::atomic<int> m_id = kNoThread;
    std::size_t m_stackSize = s_defaultStackSize;
    std::atomic<bool> m_stopRequested = false;
    std::atomic<bool> m_alive = false;
};
