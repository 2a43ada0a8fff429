#include "tools/drive/Watchdog.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <pthread.h>
#include <unistd.h>

#include <fmt/format.h>
#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstdlib>

#include "tools/drive/Screen.h"

namespace drive {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSignal = SIGUSR2;
constexpr int kDeepestFrames = 60;
// What is on screen is read on the stuck thread, which may hold a lock that reading needs: past this, the watchdog
// says its last words itself.
constexpr auto kLongestReport = std::chrono::seconds(10);

std::atomic<Clock::rep> lastPet;
backtrace_state* stackReader;
const std::string* lastWords;

void say(const std::string& text) {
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

void sayFunction(void* /*depth*/, std::uintptr_t pc, const char* name, std::uintptr_t, std::uintptr_t) {
    say(fmt::format("  {:#x} {}\n", pc, demangled(name)));
}

// Without debugging information, the name comes from the symbol table.
int sayFrame(void* depth, std::uintptr_t pc, const char* file, int line, const char* function) {
    constexpr auto kEnd = ~std::uintptr_t{0};
    if (pc == kEnd) return 1;
    if (!function) {
        backtrace_syminfo(stackReader, pc, sayFunction, nullptr, nullptr);
    } else {
        say(fmt::format("  {} {}:{}\n", demangled(function), file ? file : "?", line));
    }
    return ++*static_cast<int*>(depth) == kDeepestFrames;
}

void sayError(void* /*data*/, const char* message, int /*error*/) {
    say(fmt::format("  (the stack cannot be read: {})\n", message));
}

sigjmp_buf unreadable;

// Code without unwinding tables, such as the script engine's compiled loops, can make the unwinder abort or fault.
[[noreturn]] void stopReading(int /*signal*/) {
    siglongjmp(unreadable, 1);
}

// On the stuck thread itself, wherever it is.
void report(int /*signal*/) {
    say("Where the main thread is:\n");
    struct sigaction guard {};
    guard.sa_handler = stopReading;
    for (const int fault : {SIGABRT, SIGSEGV, SIGBUS}) sigaction(fault, &guard, nullptr);
    int depth = 0;
    if (sigsetjmp(unreadable, 1) == 0) {
        backtrace_full(stackReader, 1, sayFrame, sayError, &depth);
    } else {
        say("  (the rest cannot be read)\n");
    }
    // The scene may be half changed where the thread stopped.
    if (sigsetjmp(unreadable, 1) == 0) {
        say(fmt::format("On screen:\n{}\n", describeScene()));
    } else {
        say("(what is on screen cannot be read)\n");
    }
    say(*lastWords + '\n');
    _exit(1);
}

}  // namespace

Watchdog::Watchdog(std::chrono::seconds limit, std::string lastWords)
    : m_limit(limit), m_lastWords(std::move(lastWords)) {
    drive::lastWords = &m_lastWords;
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
        say(fmt::format("A frame has taken more than {} s of real time.\n", m_limit.count()));
        pthread_kill(watched, kSignal);
        m_stopped.wait_for(lock, kLongestReport, [this] { return m_stopping; });
        say(m_lastWords + '\n');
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
        if (Clock::now() - petted > m_limit) return;
        m_stopped.wait_until(lock, petted + m_limit + std::chrono::milliseconds(100));
    }
}

}  // namespace drive
