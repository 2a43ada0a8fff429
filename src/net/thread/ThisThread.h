#pragma once

#include <pthread.h>

#include <cstdint>

// The calling thread.
class ThisThread {
public:
    ThisThread() = delete;

    static pthread_t GetHandle();
    // The kernel's id.
    static int GetId();
    static bool IsMain();
    static int GetLastErrorCode();

    [[noreturn]] static void Exit();
    // A negative time sleeps until a signal arrives.
    static void Sleep(std::int64_t milliseconds);
    static void Yield();
};
