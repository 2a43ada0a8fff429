/*
 * Reports a failed call through HandleErrnoError, which the other handlers reach with a code they
 * receive or read from errno.
 */
#include "net/thread/FatalError.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void HandleErrnoError(const char* message, int code) {
    std::fprintf(stderr, "%s: Fatal error, %s\n", message, std::strerror(code));
    std::abort();
}

void CheckErrnoError(const char* message, int code) {
    if (code != 0) HandleErrnoError(message, code);
}

void HandlePosixError(const char* message) {
    HandleErrnoError(message, errno);
}

bool HandlePosixTimedError(const char* message) {
    return HandlePthreadTimedError(message, errno);
}

bool HandlePthreadTimedError(const char* message, int code) {
    if (code != ETIMEDOUT) HandleErrnoError(message, code);
    // Reached only for ETIMEDOUT, because HandleErrnoError does not return.
    return false;
}

bool HandlePthreadTryLockError(const char* message, int code) {
    // EBUSY and EAGAIN both count as a busy lock.
    if (code != EBUSY && code != EAGAIN) HandleErrnoError(message, code);
    return false;
}
