#pragma once

#include <condition_variable>
#include <deque>
#include <optional>
#include <string>

#include "net/thread/Mutex.h"
#include "net/thread/Thread.h"

// Posts statistics reports over HTTP, one at a time, on a thread of its own. A report that fails is lost.
class SelfStaticThread {
public:
    // Running, and posting to the statistics host of the settings in force.
    static SelfStaticThread* SharedThread();

    // The host is "scheme://host[:port]". With an empty one nothing is sent.
    explicit SelfStaticThread(const std::string& host);
    ~SelfStaticThread() { Uninit(); }

    // Start() prepares the worker and Run() sets it going.
    void Start();
    void Run();
    void Uninit();

    // Any thread. The line is form-encoded: "name=value&name=value".
    void AddAsyncData(std::string line);

    // The transfer's write callback. It keeps only the start of a long response.
    static std::size_t yytest(const char* data, std::size_t size, std::size_t count, void* text);
    static void sleep_ms(int milliseconds);

private:
    void Routine();
    // Nothing once a stop has been requested.
    std::optional<std::string> waitForLine();
    void postLine(const std::string& line) const;

    const std::string m_url;
    std::deque<std::string> m_lines;
    SimpleMutex m_mutex;
    std::condition_variable_any m_wake;
    Thread m_thread;
};
