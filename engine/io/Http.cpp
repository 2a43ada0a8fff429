/*
 * Fetches web addresses with libcurl, one blocking transfer at a time on the calling thread. get()
 * tests an address, fetches it and repeats both steps for each redirect, so the rules for secure
 * transfers cover the whole way. Each fetch has its own curl handle and Transfer, through which
 * the callbacks collect the body, enforce the size limit and report progress.
 */
#include "engine/io/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine::http {
namespace {

constexpr int kMaxRedirects = 5;
constexpr long kStallSeconds = 30;

struct Transfer {
    // A reference, so the options must outlive the transfer.
    const Options& options;
    Response response;
    std::string redirect;
};

std::string partOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // Either call returns nonzero on failure, and the part is then empty. An address without a
    // scheme fails too, as no flag lets curl guess one.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) || curl_url_get(parsed.get(), part, &text, 0))
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

bool isLoopback(const std::string& url) {
    const std::string host = partOf(url, CURLUPART_HOST);
    in_addr address{};
    // The whole block whose first byte is 127 belongs to this machine, hence the shift down to
    // that byte. Names are compared as text and not looked up.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
    return host == "localhost" || host == "[::1]";
}

bool isAllowed(const std::string& url, const Options& options) {
    return isWebAddress(url) && (!options.secure || partOf(url, CURLUPART_SCHEME) == "https" || isLoopback(url));
}

std::size_t onData(char* data, std::size_t, std::size_t length, Transfer* transfer) {
    // Taking fewer bytes than offered makes curl abort, so an oversized body ends as a failed
    // transfer. A body of exactly maxBytes still passes.
    if (transfer->response.body.size() + length > transfer->options.maxBytes) return 0;
    transfer->response.body.append(data, length);
    return length;
}

int onProgress(Transfer* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& progress = transfer->options.progress;
    // Nonzero tells curl to stop, hence the negation; without a callback the result is 0 and the
    // transfer goes on.
    return progress && !progress(static_cast<double>(received), static_cast<double>(total));
}

Transfer fetch(const std::string& url, const Options& options) {
    Transfer transfer{options};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps a proxy set in the environment from receiving requests meant for this machine.
    if (isLoopback(url)) curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    // Keeps curl from using signals for its timeouts, which would not suit a call made from any
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long{options.connectSeconds});
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long{options.totalSeconds});
    // Less than one byte a second for kStallSeconds ends the transfer, which bounds a silent
    // server even when totalSeconds is 0.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Curl calls the progress function only with this switched off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        log::info("Cannot fetch {}: {}", url, curl_easy_strerror(result));
        // A fresh Transfer drops any partial body and leaves the status at 0.
        return {options};
    }
    long status = 0;
    const char* redirect = nullptr;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &redirect);
    transfer.response.status = static_cast<int>(status);
    // The text belongs to the curl handle, so it is copied before the handle goes.
    if (redirect) transfer.redirect = redirect;
    return transfer;
}

}  // namespace

Response get(const std::string& url, const Options& options) {
    // Redirects are followed here, so that every address on the way passes the same test.
    std::string address = url;
    // Hops 0 to 5 make up to six fetches, the first one and five redirects.
    for (int hop = 0; hop <= kMaxRedirects && isAllowed(address, options); ++hop) {
        Transfer transfer = fetch(address, options);
        // Any answer without a redirect is final, an error such as 404 included, so callers check
        // ok().
        if (transfer.redirect.empty()) return std::move(transfer.response);
        address = transfer.redirect;
    }
    // Reached by a refused address and by one redirect too many alike.
    log::info("Not fetching {}", address);
    return {};
}

bool isWebAddress(const std::string& url) {
    const std::string scheme = partOf(url, CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https";
}

}  // namespace engine::http
