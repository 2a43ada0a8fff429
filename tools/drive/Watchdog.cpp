#include "tools/drive/Watchdog.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <unistd.h>

#include <fcntl.h>
#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

#include "tools/drive/Screen.h"

namespace drive {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSignal = SIGUSR2;
constexpr int kDeepestFrames = 60;
// The stack and the screen are read on the stuck or crashed thread, which may hold a lock that reading needs: past
// this, the process ends without them.
constexpr auto kLongestReport = std::chrono::seconds(10);

std::atomic<Clock::rep> lastPet;
backtrace_state* stackReader;

// Allocates nothing.
void say(std::string_view text) {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(STDERR_FILENO, text.data() + written, text.size() - written);
        if (count <= 0) return;
        written += static_cast<std::size_t>(count);
    }
}

std::string demangled(const char* name) {
    if (!name) return "?";
    int status = 0;
    char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string text = status == 0 ? plain : name;
    std::free(plain);
    return text;
}

// Formats on the stack, so that only the demangling allocates.
template <typename... Values>
void sayLine(fmt::format_string<Values...> format, Values&&... values) {
    char line[1024];
    const auto written = fmt::format_to_n(line, sizeof line, format, std::forward<Values>(values)...);
    say({line, std::min(written.size, sizeof line)});
}

void sayFunction(void* /*depth*/, std::uintptr_t pc, const char* name, std::uintptr_t, std::uintptr_t) {
    sayLine("  {:#x} {}\n", pc, demangled(name));
}

// Without debugging information, the name comes from the symbol table.
int sayFrame(void* depth, std::uintptr_t pc, const char* file, int line, const char* function) {
    constexpr auto kEnd = ~std::uintptr_t{0};
    if (pc == kEnd) return 1;
    if (!function) {
        backtrace_syminfo(stackReader, pc, sayFunction, nullptr, nullptr);
    } else {
        sayLine("  {} {}:{}\n", demangled(function), file ? file : "?", line);
    }
    return ++*static_cast<int*>(depth) == kDeepestFrames;
}

void sayError(void* /*data*/, const char* message, int /*error*/) {
    sayLine("  (the stack cannot be read: {})\n", message);
}

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

sigjmp_buf unreadable;
pthread_t reader;

// Code without unwinding tables, such as the script engine's compiled loops, can make the unwinder abort or fault.
// Uninstrumented, as this and the ends of a crash below are: instrumented code prepares for a call that does not
// return, and on a signal's own stack that preparation allocates, where the allocator may be what the thread stopped
// in.
[[gnu::no_sanitize_address]] void stopReading(int /*signal*/) {
    // Another thread that faults meanwhile waits for the reader to end the process.
    if (!pthread_equal(pthread_self(), reader)) {
        for (;;) pause();
    }
    siglongjmp(unreadable, 1);
}

// Reads on this thread, and says whether reading came to its end: a fault or an abort on the way, which a stale
// pointer or an unwinding table that does not fit the code gives, only cuts it short. The faults stay caught here
// afterwards, as whoever reads goes on to end the process.
template <typename Read>
bool readGuarded(Read read) {
    reader = pthread_self();
    struct sigaction guard {};
    guard.sa_handler = stopReading;
    guard.sa_flags = SA_ONSTACK;
    sigemptyset(&guard.sa_mask);
    sigset_t faults;
    sigemptyset(&faults);
    for (const int fault : kFatalSignals) {
        sigaction(fault, &guard, nullptr);
        sigaddset(&faults, fault);
    }
    // In a crash's handler its own signal is blocked, and the kernel would end the process at once on a second one.
    pthread_sigmask(SIG_UNBLOCK, &faults, nullptr);
    if (sigsetjmp(unreadable, 1) != 0) return false;
    read();
    return true;
}

void sayStack() {
    int depth = 0;
    if (!readGuarded([&] { backtrace_full(stackReader, 1, sayFrame, sayError, &depth); }))
        say("  (the rest cannot be read)\n");
}

// Whether a debugger holds the process: a breakpoint stops every thread, and the time spent there is not a hang.
// Reads with a buffer of its own, as the stuck thread may hold the allocator's lock.
bool traced() {
    const int file = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    char status[4096];
    std::size_t size = 0;
    for (ssize_t count; size < sizeof status - 1 && (count = read(file, status + size, sizeof status - 1 - size)) > 0;)
        size += static_cast<std::size_t>(count);
    close(file);
    status[size] = '\0';
    const char* tracer = std::strstr(status, "TracerPid:");
    if (!tracer) return false;
    for (tracer += std::strlen("TracerPid:"); *tracer == ' ' || *tracer == '\t'; ++tracer) {
    }
    return *tracer >= '1' && *tracer <= '9';
}

// On the stuck thread itself, wherever it is, after the watchdog has said how to repeat the run. The thread may have
// stopped anywhere, even inside the allocator holding its lock, and reading the stack and the scene allocates
// (demangling, the scene's text) and follows pointers that may be stale: this part is only the best that can be
// done. When it deadlocks, the watchdog ends the process; when it faults under ASan, ASan does. Either way the line
// that repeats the run is already out.
void report(int /*signal*/) {
    say("Where the main thread is:\n");
    sayStack();
    // The scene may be half changed where the thread stopped.
    const bool shown = readGuarded([] {
        say("On screen:\n");
        say(describeScene());
        say("\n");
    });
    if (!shown) say("(what is on screen cannot be read)\n");
    _exit(1);
}

constexpr std::size_t kAlternateStackSize = 256 << 10;

// What the live crash report says first; null when there is none.
std::atomic<const std::string*> crashWords;
std::atomic_flag crashing;
struct sigaction earlierActions[std::size(kFatalSignals)];
bool handled[std::size(kFatalSignals)];
// A stack that has overflowed leaves no room for the report.
alignas(16) char alternateStack[kAlternateStackSize];

const char* nameOf(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV";
        case SIGBUS: return "SIGBUS";
        case SIGFPE: return "SIGFPE";
        case SIGILL: return "SIGILL";
        case SIGABRT: return "SIGABRT";
        default: return "a signal";
    }
}

std::atomic<int> crashSignal;

// Gives the signal that handler and lets it through on this thread, even inside a handler that blocks it.
[[gnu::no_sanitize_address]] void letThrough(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
}

// The handler is gone and the signal let through, so it ends the process as it would have without the report.
[[gnu::no_sanitize_address]] void endTheCrash(int signal) {
    letThrough(signal, SIG_DFL);
    raise(signal);
    _exit(128 + signal);
}

// When even the line that says why cannot go out.
[[gnu::no_sanitize_address]] void endTheCrashSilently(int /*signal*/) {
    endTheCrash(crashSignal);
}

[[gnu::no_sanitize_address]] void endTheCrashLate(int /*signal*/) {
    // What held the report may be a full pipe, which would hold this line too: a second alarm ends the process
    // without it.
    letThrough(SIGALRM, endTheCrashSilently);
    alarm(1);
    say("  (the rest took too long to read)\n");
    endTheCrash(crashSignal);
}

// On the thread that crashed. Like the watchdog's report, only the repeat line is sure to come out: the stack is read
// with a demangler that allocates, where the thread may have stopped inside the allocator.
void reportCrash(int signal) {
    // A second thread that crashes meanwhile waits for the first to end the process.
    if (crashing.test_and_set()) {
        for (;;) pause();
    }
    // Reading the stack may deadlock, or the repeat line wait on a full pipe: past the bound, the process ends all the
    // same, by the crash's own signal.
    crashSignal = signal;
    struct sigaction timeUp {};
    timeUp.sa_handler = endTheCrashLate;
    sigemptyset(&timeUp.sa_mask);
    sigaction(SIGALRM, &timeUp, nullptr);
    alarm(static_cast<unsigned>(kLongestReport.count()));
    sayLine("The driver crashed: {}.\n", nameOf(signal));
    if (const std::string* words = crashWords.load()) say(*words);
    say("Where the thread that crashed is:\n");
    sayStack();
    endTheCrash(signal);
}

// After a sanitizer's report, which has shown the stack, as it ends the process.
void sayLastWordsAfterReport() {
    if (const std::string* words = crashWords.load()) say(*words);
}

}  // namespace

// Only sanitized builds define it.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace {

// A sanitizer's runtime that is a library of its own keeps a death callback of its own: the undefined-behaviour
// sanitizer's, beside the address sanitizer's, would end the process without the last words. Each one is told.
void sayLastWordsAfterEveryReport() {
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(sayLastWordsAfterReport);
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* /*data*/) {
            const std::string_view name = library->dlpi_name ? library->dlpi_name : "";
            if (name.find("san.so") == name.npos) return 0;
            if (void* runtime = dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD)) {
                if (void* set = dlsym(runtime, "__sanitizer_set_death_callback"))
                    reinterpret_cast<void (*)(void (*)())>(set)(sayLastWordsAfterReport);
                dlclose(runtime);
            }
            return 0;
        },
        nullptr);
}

}  // namespace

CrashReport::CrashReport(const std::string& lastWords) : m_lastWords(lastWords.empty() ? "" : lastWords + "\n") {
    if (!stackReader) stackReader = backtrace_create_state(nullptr, 1, sayError, nullptr);
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        const stack_t spare{.ss_sp = alternateStack, .ss_flags = 0, .ss_size = sizeof alternateStack};
        sigaltstack(&spare, nullptr);
    }
    crashWords = &m_lastWords;
    sayLastWordsAfterEveryReport();

    struct sigaction action {};
    action.sa_handler = reportCrash;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // A watchdog that fires while the crashed thread reports would take the thread over and end the process as a
    // hang: the crash's report goes on, and the process ends by the crash's signal.
    sigaddset(&action.sa_mask, kSignal);
    for (std::size_t index = 0; index < std::size(kFatalSignals); ++index) {
        // A handler in place already is a sanitizer's, whose report says more than this one would.
        struct sigaction earlier {};
        sigaction(kFatalSignals[index], nullptr, &earlier);
        handled[index] = earlier.sa_handler == SIG_DFL && !(earlier.sa_flags & SA_SIGINFO);
        if (handled[index]) sigaction(kFatalSignals[index], &action, &earlierActions[index]);
    }
}

CrashReport::~CrashReport() {
    for (std::size_t index = 0; index < std::size(kFatalSignals); ++index) {
        if (handled[index]) sigaction(kFatalSignals[index], &earlierActions[index], nullptr);
        handled[index] = false;
    }
    crashWords = nullptr;
}

namespace {

// Past what the watchdog allows for its own report, and a little more for a busy machine, its words may still be
// held, as by a full pipe that nobody reads.
constexpr auto kLongestWatch = kLongestReport + std::chrono::seconds(5);

// Uninstrumented, as the ends of a crash are: it may run on whichever thread, on whichever stack.
[[gnu::no_sanitize_address]] void endTheHang(int /*signal*/) {
    _exit(1);
}

}  // namespace

Watchdog::Watchdog(std::chrono::seconds limit, const std::string& lastWords)
    : m_limit(limit),
      m_verdict(fmt::format("A frame has taken more than {} s of real time.\n{}{}", limit.count(), lastWords,
                            lastWords.empty() ? "" : "\n")) {
    if (!stackReader) stackReader = backtrace_create_state(nullptr, 1, sayError, nullptr);
    struct sigaction action {};
    action.sa_handler = report;
    sigemptyset(&action.sa_mask);
    sigaction(kSignal, &action, nullptr);
    pet();
    const pthread_t watched = pthread_self();
    m_thread = std::thread([this, watched] {
        watch();
        std::unique_lock lock(m_mutex);
        if (m_stopping) return;
        // From here on nothing allocates: the watched thread may hold the allocator's lock.
        // What is said may never go out, and this thread would wait for ever: an alarm ends the process instead. A
        // crash that is being reported keeps its own alarm, which ends it by the crash's signal.
        if (!crashing.test()) {
            struct sigaction timeUp {};
            timeUp.sa_handler = endTheHang;
            sigemptyset(&timeUp.sa_mask);
            sigaction(SIGALRM, &timeUp, nullptr);
            alarm(static_cast<unsigned>(kLongestWatch.count()));
        }
        say(m_verdict);
        pthread_kill(watched, kSignal);
        // The report ends the process; the lock goes first, in case the signal found the main thread waiting for it.
        lock.unlock();
        std::this_thread::sleep_for(kLongestReport);
        say("(the main thread did not answer: where it is and what is on screen are lost)\n");
        _exit(1);
    });
}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    m_thread.join();
    signal(kSignal, SIG_DFL);
}

void Watchdog::pet() {
    lastPet = Clock::now().time_since_epoch().count();
}

// Returns when the watched thread has been away too long, or the watchdog is stopping.
void Watchdog::watch() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        const Clock::time_point petted{Clock::duration(lastPet.load())};
        if (Clock::now() - petted > m_limit) {
            if (!traced()) return;
            pet();
            continue;
        }
        m_stopped.wait_until(lock, petted + m_limit + std::chrono::milliseconds(100));
    }
}

}  // namespace drive
