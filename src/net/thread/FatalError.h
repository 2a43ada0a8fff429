#pragma once

// For system calls that must not fail: these print "<message>: Fatal error, <reason>" and abort.

[[noreturn]] void HandleErrnoError(const char* message, int code);
// Does nothing for code 0.
void CheckErrnoError(const char* message, int code);
// With the code in errno.
[[noreturn]] void HandlePosixError(const char* message);

// These return false for a time-out, or for a lock that is busy, and are fatal otherwise.
bool HandlePosixTimedError(const char* message);
bool HandlePthreadTimedError(const char* message, int code);
bool HandlePthreadTryLockError(const char* message, int code);
