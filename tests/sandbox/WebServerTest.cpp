// The HTTP port as anyone on this machine, or a page in its browser, can reach it.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "sandbox/launch/ChildServer.h"
#include "sandbox/launch/ControlToken.h"
#include "sandbox/transport/WebServer.h"

namespace sandbox {
namespace {

// Appended piece by piece: GCC 12 misreads strings joined with + as writes out of bounds when optimising.
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string whole;
    for (const auto piece : pieces) whole += piece;
    return whole;
}

// One POST over a fresh connection; returns the status code, or 0 when no answer came.
int post(int port, const std::string& path, const std::string& headers, const std::string& body = "{}") {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        return 0;
    }
    const auto request = "POST " + path + " HTTP/1.1\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
                         "\r\nConnection: close\r\n\r\n" + body;
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char chunk[4096];
    for (ssize_t count; (count = read(connection, chunk, sizeof chunk)) > 0;) answer.append(chunk, count);
    close(connection);
    int status = 0;
    std::sscanf(answer.c_str(), "HTTP/1.1 %d", &status);
    return status;
}

TEST(WebPagesTest, StatisticsKeptStayBoundedAndTheNewestStay) {
    WebPages pages;
    const auto kept = [&] { return json::getStrings(pages.control("reports", json::object()).value(), "reports"); };
    const auto bytesOf = [](const std::vector<std::string>& reports) {
        std::size_t total = 0;
        for (const auto& report : reports) total += WebPages::reportBytes(report);
        return total;
    };

    // Twice what may be kept, once each is cut short: the oldest go.
    const std::string large(64 << 10, 'x');
    for (int post = 0; post < 2000; ++post) pages.post("/monitor/monitor.php", std::to_string(post) + large);
    auto reports = kept();
    EXPECT_LE(bytesOf(reports), WebPages::mostReportBytesKept);
    EXPECT_GT(bytesOf(reports), WebPages::mostReportBytesKept - WebPages::longestReportKept - 64);
    EXPECT_LE(std::ranges::max(reports, {}, &std::string::size).size(), WebPages::longestReportKept);
    EXPECT_THAT(reports.front(), testing::Not(testing::StartsWith("0x")));
    EXPECT_THAT(reports.back(), testing::StartsWith("1999x"));

    // Empty ones cost their keeping too.
    for (int post = 0; post < 200'000; ++post) pages.post("/monitor/monitor.php", "");
    reports = kept();
    EXPECT_LE(bytesOf(reports), WebPages::mostReportBytesKept);
    EXPECT_LE(reports.size(), WebPages::mostReportBytesKept / sizeof(std::string));
    EXPECT_EQ(reports.front(), "");

    // Small ones as the game sends them: the last stay, whatever came before.
    for (int post = 0; post < 3000; ++post) pages.post("/monitor/monitor.php", "cmd=3&n=" + std::to_string(post));
    reports = kept();
    EXPECT_LE(bytesOf(reports), WebPages::mostReportBytesKept);
    EXPECT_EQ(reports.back(), "cmd=3&n=2999");
    EXPECT_EQ(reports[reports.size() - 4], "cmd=3&n=2996");
}

TEST(WebServerTest, AControlNeedsTheServersToken) {
    const std::string token = newControlToken();
    int ran = 0;
    const WebServer server(
        0,
        [&](const std::string&, const json::Value&) {
            return json::object({{"ran", ++ran}});
        },
        token);
    const auto json = "Content-Type: application/json\r\n";
    const auto host = "Host: 127.0.0.1:" + std::to_string(server.port()) + "\r\n";
    const auto tokenHeader = [](std::string_view value) { return joined({controlTokenHeader, ": ", value, "\r\n"}); };

    const struct {
        const char* what;
        std::string headers;
        int status;
    } cases[] = {
        {"no token, from a page whose name now points here", joined({json, "Host: rebound.example:80\r\n"}), 403},
        {"no token", joined({json, host}), 403},
        {"a wrong token", joined({json, host, tokenHeader(std::string(token.size(), '0'))}), 403},
        {"the token cut short", joined({json, host, tokenHeader(token.substr(0, 8))}), 403},
        {"the token and more", joined({json, host, tokenHeader(joined({token, "0"}))}), 403},
        {"the token, but not JSON", joined({"Content-Type: text/plain\r\n", host, tokenHeader(token)}), 400},
        {"the token", joined({json, host, tokenHeader(token)}), 200},
    };
    for (const auto& [what, headers, status] : cases) {
        EXPECT_EQ(post(server.port(), "/control/clock", headers), status) << what;
    }
    EXPECT_EQ(ran, 1);
}

TEST(WebServerTest, TheDriversServerTakesControlsFromItsOwnerOnly) {
    const ChildServer server({.controls = true});
    EXPECT_EQ(post(server.httpPort(), "/control/clock", "Content-Type: application/json\r\n"), 403);
    EXPECT_NO_THROW(server.control("clock"));
    EXPECT_EQ(post(server.httpPort(), "/monitor/monitor.php", "", "cmd=3&type=1"), 200);
    EXPECT_THAT(json::getStrings(server.control("reports"), "reports"), testing::ElementsAre("cmd=3&type=1"));
}

}  // namespace
}  // namespace sandbox
