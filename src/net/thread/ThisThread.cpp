/*
 * Wraps the POSIX and standard calls that act on the calling thread.
 */
#include "net/thread/ThisThread.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

pthread_t ThisThread::GetHandle() {
    return pthread_self();
}

int ThisThread::GetId() {
    return gettid();
}

bool ThisThread::IsMain() {
    // On Linux the first thread's kernel id equals the process id.
    return GetId() == getpid();
}

int ThisThread::GetLastErrorCode() {
    return errno;
}

void ThisThread::Exit() {
    pthread_exit(nullptr);
}

void ThisThread::Sleep(std::int64_t milliseconds) {
    if (milliseconds < 0) {
        // pause() returns once a signal handler has run.
        pause();
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

void ThisThread::Yield() {
    std::this_thread::yield();
}
