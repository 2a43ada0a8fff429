#include "net/wire/UrlEscape.h"

#include <curl/curl.h>

#include <memory>

namespace tarvel {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

// Both calls take a length of 0 to mean "up to the NUL", which a view need not have.

std::string urlEscape(std::string_view bytes) {
    if (bytes.empty()) return {};
    const CurlText text(curl_easy_escape(nullptr, bytes.data(), static_cast<int>(bytes.size())), curl_free);
    return text ? text.get() : "";
}

std::string urlUnescape(std::string_view text) {
    if (text.find('%') == text.npos) return std::string(text);
    int length = 0;
    const CurlText bytes(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
    return bytes ? std::string(bytes.get(), length) : "";
}

}  // namespace tarvel
