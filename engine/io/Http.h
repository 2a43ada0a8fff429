#pragma once

#include <functional>
#include <string>

namespace engine::http {

struct Options {
    int connectSeconds = 10;
    /// For the whole transfer. With 0 it may take any time, so long as data keeps coming.
    int totalSeconds = 0;
    std::size_t maxBytes = 256 << 20;
    /// For what will be run or trusted: HTTPS only, or plain HTTP to this machine, redirects included.
    bool secure = false;
    /// Called on the fetching thread with the bytes so far and in all (0 while unknown). False gives up.
    std::function<bool(double received, double total)> progress;
};

struct Response {
    /// 0 when the transfer failed.
    int status = 0;
    std::string body;

    bool ok() const { return status == 200; }
};

/// A blocking GET, on any thread. Only http and https addresses are fetched.
Response get(const std::string& url, const Options& options = {});

bool isWebAddress(const std::string& url);

}  // namespace engine::http
