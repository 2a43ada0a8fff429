// The HTTP port as anyone on this machine, or a page in its browser, can reach it.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/launch/ChildServer.h"
#include "sandbox/launch/ControlToken.h"
#include "sandbox/transport/WebServer.h"

namespace sandbox {
namespace {

// Appended piece by piece: GCC 12 misreads strings joined with + as writes out of bounds when optimising.
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string whole;
    // The pieces are views, often of strings made within the call. They stay valid because the
    // text is copied into the result before the caller's full expression ends.
    for (const auto piece : pieces) whole += piece;
    return whole;
}

// A connection to the port, or -1.
int connectTo(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The caller gets either an open descriptor that it must close, or -1 with nothing left to
    // release.
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return connection;
    close(connection);
    return -1;
}

// A server on a free port whose controls count in `ran` the requests that reach them.
WebServer countingControls(const std::string& token, int& ran) {
    // The handler holds a reference to `ran`, so the counter must outlive the server; the tests
    // declare it first. A request refused before it reaches the handler leaves the count as it
    // was.
    return WebServer(
        0,
        [&ran](const std::string&, const json::Value&) {
            return json::object({{"ran", ++ran}});
        },
        token);
}

// The default limit on one read in `post`, not on the whole exchange.
constexpr std::chrono::seconds patience(60);

// Reads on the connection give up after this.
void waitAtMost(int connection, std::chrono::seconds seconds) {
    // SO_RCVTIMEO applies to each read separately, so an answer that trickles in may take longer
    // in total. When the limit passes, read returns -1, which ends the reading loops below just as
    // a closed connection does.
    const timeval wait{.tv_sec = seconds.count(), .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
}

// One POST over a fresh connection; returns the status code, or 0 when no answer came in time.
int post(int port, const std::string& path, const std::string& headers, const std::string& body = "{}",
         std::chrono::seconds wait = patience) {
    const int connection = connectTo(port);
    if (connection < 0) return 0;
    waitAtMost(connection, wait);
    // `headers` must be empty or end in its own line break, since Content-Length follows it
    // directly. The length is counted from the body, so the default "{}" sends 2. "Connection:
    // close" asks the server to end the connection after its answer, which lets the loop below
    // stop at the end of the stream instead of at the time limit.
    const auto request = "POST " + path + " HTTP/1.1\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
                         "\r\nConnection: close\r\n\r\n" + body;
    // Without MSG_NOSIGNAL, a connection the server has already closed could raise SIGPIPE and end
    // the whole test program; with it, the send merely fails and the status shows the result.
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char chunk[4096];
    for (ssize_t count; (count = read(connection, chunk, sizeof chunk)) > 0;) answer.append(chunk, count);
    close(connection);
    // Stays 0 when nothing came, or when what came does not begin with an HTTP/1.1 status line.
    int status = 0;
    std::sscanf(answer.c_str(), "HTTP/1.1 %d", &status);
    return status;
}

TEST(WebPagesTest, StatisticsKeptStayBoundedAndTheNewestStay) {
    WebPages pages;
    const auto kept = [&] { return json::getStrings(pages.control("reports", json::object()).value(), "reports"); };
    // Adds up the reports by the measure WebPages itself offers, so that the total can be held
    // against its own limit.
    const auto bytesOf = [](const std::vector<std::string>& reports) {
        std::size_t total = 0;
        for (const auto& report : reports) total += WebPages::reportBytes(report);
        return total;
    };

    // Twice what may be kept, once each is cut short: the oldest go.
    const std::string large(64 << 10, 'x');
    // Each report is its number followed by 65536 times x, so the number survives when the end is
    // cut off and tells which reports are left.
    for (int post = 0; post < 2000; ++post) pages.post("/monitor/monitor.php", std::to_string(post) + large);
    auto reports = kept();
    EXPECT_LE(bytesOf(reports), WebPages::mostReportBytesKept);
    // The lower bound shows that no more is dropped than needed: the total must lie within one
    // longest report and 64 bytes of the limit. A store that emptied itself when full would pass
    // the line above but could fail here.
    EXPECT_GT(bytesOf(reports), WebPages::mostReportBytesKept - WebPages::longestReportKept - 64);
    EXPECT_LE(std::ranges::max(reports, {}, &std::string::size).size(), WebPages::longestReportKept);
    // "0x" is how the first post begins, number 0 and then the filling; "1999x" is the last of the
    // 2000.
    EXPECT_THAT(reports.front(), testing::Not(testing::StartsWith("0x")));
    EXPECT_THAT(reports.back(), testing::StartsWith("1999x"));

    // Empty ones cost their keeping too.
    for (int post = 0; post < 200'000; ++post) pages.post("/monitor/monitor.php", "");
    reports = kept();
    EXPECT_LE(bytesOf(reports), WebPages::mostReportBytesKept);
    // If the text alone were counted, 200,000 empty reports would cost nothing and all stay. This
    // bound holds when each report is charged at least the size of its string object.
    EXPECT_LE(reports.size(), WebPages::mostReportBytesKept / sizeof(std::string));
    // The front is the oldest report kept, so an empty one there means that the large reports have
    // all made way.
    EXPECT_EQ(reports.front(), "");

    // Small ones as the game sends them: the last stay, whatever came before.
    for (int post = 0; post < 3000; ++post) pages.post("/monitor/monitor.php", "cmd=3&n=" + std::to_string(post));
    reports = kept();
    EXPECT_LE(bytesOf(reports), WebPages::mostReportBytesKept);
    EXPECT_EQ(reports.back(), "cmd=3&n=2999");
    // The numbers run up to 2999 at the back, so the fourth from the end is 2996: the newest are
    // kept in order, with none missing between them.
    EXPECT_EQ(reports[reports.size() - 4], "cmd=3&n=2996");
}

// The client's reports are UTF-8, and the reports control answers JSON: a character is kept whole or not at all.
TEST(WebPagesTest, AReportIsCutAtTheEdgeOfACharacter) {
    constexpr auto longest = WebPages::longestReportKept;
    const auto xs = [](std::size_t count) { return std::string(count, 'x'); };
    // The characters take two, three and four bytes in UTF-8. In the first row, longest - 1 bytes
    // and a two-byte character make longest + 1, so the whole character goes and longest - 1 bytes
    // stay. In the fifth, longest - 2 and the same character fill the limit exactly, so it stays
    // and only the text after it goes.
    const struct {
        std::string report;
        std::string kept;
    } cases[] = {
        {joined({xs(longest - 1), "\u00e9", "and more"}), xs(longest - 1)},
        {joined({xs(longest - 2), "\u20ac", "and more"}), xs(longest - 2)},
        {joined({xs(longest - 1), "\u20ac"}), xs(longest - 1)},
        {joined({xs(longest - 3), "\U0001f600", "and more"}), xs(longest - 3)},
        {joined({xs(longest - 2), "\u00e9", "and more"}), joined({xs(longest - 2), "\u00e9"})},
        {joined({xs(longest - 4), "\U0001f600"}), joined({xs(longest - 4), "\U0001f600"})},
        {std::string(longest + 8, '\x80'), std::string(longest, '\x80')},  // not UTF-8: cut where it falls
    };
    for (const auto& [report, kept] : cases) {
        // A new store for each case, so that the single report found is the one just posted.
        WebPages pages;
        pages.post("/monitor/monitor.php", report);
        const auto reports = json::getStrings(pages.control("reports", json::object()).value(), "reports");
        ASSERT_EQ(reports.size(), 1u);
        // The sizes are compared first, and the texts inside EXPECT_TRUE, so that a failure prints
        // two lengths and not two very long strings.
        EXPECT_EQ(reports[0].size(), kept.size());
        EXPECT_TRUE(reports[0] == kept);
    }
}

TEST(WebServerTest, AControlNeedsTheServersToken) {
    const std::string token = newControlToken();
    int ran = 0;
    const WebServer server = countingControls(token, ran);
    const auto json = "Content-Type: application/json\r\n";
    const auto host = "Host: 127.0.0.1:" + std::to_string(server.port()) + "\r\n";
    const auto tokenHeader = [](std::string_view value) { return joined({controlTokenHeader, ": ", value, "\r\n"}); };

    // Each refused row departs from the last one, which has everything right. The short and the
    // extended token catch a comparison that looks at a common beginning only, and the 400 shows
    // that the right token does not excuse a wrong content type.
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
    // The status alone would not show whether a refused request had run the control first. Only
    // the last row may have reached the handler.
    EXPECT_EQ(ran, 1);
}

// A page that has learnt the token still cannot use it through a name of its own that now points here.
TEST(WebServerTest, AControlMustNameThisServer) {
    const std::string token = newControlToken();
    int ran = 0;
    const WebServer server = countingControls(token, ran);
    const auto port = std::to_string(server.port());
    // A neighbouring port that is certainly not the server's: 40000 for a server on 40001. Port 1
    // takes 2, because one less would be 0.
    const auto other = std::to_string(server.port() == 1 ? 2 : server.port() - 1);

    // The token and content type are right in all rows, so the Host header alone decides. A
    // loopback name passes in either case of letters, but only with the exact port; without one it
    // means port 80. The port with a 0 after it, such as 400010 for 40001, catches a comparison
    // that stops at the end of the right number.
    const struct {
        std::string host;
        int status;
    } cases[] = {
        {joined({"127.0.0.1:", port}), 200},
        {joined({"localhost:", port}), 200},
        {joined({"LocalHost:", port}), 200},
        {joined({"[::1]:", port}), 200},
        {"evil.example", 403},
        {joined({"evil.example:", port}), 403},
        {joined({"localhost.evil.example:", port}), 403},
        {joined({"127.0.0.1.evil.example:", port}), 403},
        {joined({"127.0.0.1:", other}), 403},
        {joined({"127.0.0.1:", port, "0"}), 403},
        {"127.0.0.1", 403},
        {"localhost", 403},
        {"", 403},
    };
    int allowed = 0;
    for (const auto& [host, status] : cases) {
        // The row with the empty host sends no Host header at all, rather than a header with an
        // empty value.
        const auto headers = joined({"Content-Type: application/json\r\n", controlTokenHeader, ": ", token, "\r\n",
                                     host.empty() ? "" : joined({"Host: ", host, "\r\n"})});
        EXPECT_EQ(post(server.port(), "/control/clock", headers), status) << host;
        // Counts the rows that expect 200, whatever was answered, so the check below also finds a
        // control that ran behind a refusal.
        allowed += status == 200;
    }
    EXPECT_EQ(ran, allowed);
}

// Connections that fall silent, before their request or in the middle of it, are closed soon, and do not keep the
// controls waiting meanwhile.
TEST(WebServerTest, SilentConnectionsDoNotHoldTheControlsUp) {
    const std::string token = newControlToken();
    const WebServer server(
        0, [](const std::string&, const json::Value&) { return json::object(); }, token);
    std::vector<int> silent;
    // As many silent connections as there are workers: if each one held a worker for good, none
    // would be left to answer the control.
    for (int connection = 0; connection < WebServer::workers; ++connection) {
        silent.push_back(connectTo(server.port()));
        // The test waits longer than the server should, so that the server's close comes first.
        // Otherwise the reads at the end would return -1 for the time limit instead of 0.
        waitAtMost(silent.back(), 3 * WebServer::silenceTimeout);
    }
    const std::string begun = "POST /control/clock HTTP/1.1\r\nHost: 127.0.0.1";
    // One connection stops in the middle of its headers; the others have sent nothing.
    send(silent.front(), begun.data(), begun.size(), MSG_NOSIGNAL);

    const auto headers = joined({"Content-Type: application/json\r\nHost: 127.0.0.1:", std::to_string(server.port()),
                                 "\r\n", controlTokenHeader, ": ", token, "\r\n"});
    // The shorter limit replaces the default of 60 seconds, so a control held up for long fails
    // the test instead of merely slowing it.
    EXPECT_EQ(post(server.port(), "/control/clock", headers, "{}", 3 * WebServer::silenceTimeout), 200);
    for (const int connection : silent) {
        char chunk[512];
        // Bytes of a refusal are read and dropped until the stream ends. A count of 0 is an
        // orderly close by the server, while -1 would be an error or the time limit.
        ssize_t count;
        while ((count = read(connection, chunk, sizeof chunk)) > 0) continue;
        EXPECT_EQ(count, 0) << "the server closes a silent connection, at most with a refusal";
        close(connection);
    }
}

TEST(WebServerTest, AServerRefusesAHandedTokenShorterThanItsOwn) {
    // The server program is looked for in the folder of the running test program, so the working
    // directory does not matter.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tarvel-sandbox");
    // One token is a single character, the other a new token without its first character, which is
    // just one short of the full length.
    for (const std::string& token : {std::string("x"), newControlToken().substr(1)}) {
        // The assignment before the command sets the variable for that process alone. Its input is
        // at its end from the start, and its error output joins the pipe so that the refusal can
        // be read.
        const auto command = joined({controlTokenVariable, "=", token, " '", program.string(),
                                     "' --controls --port 0 --http-port 0 --until-eof </dev/null 2>&1"});
        FILE* output = popen(command.c_str(), "r");
        ASSERT_TRUE(output);
        std::string said;
        char chunk[512];
        // Reads to the end before pclose, so that the program is not cut off while it is still
        // writing.
        for (std::size_t count; (count = std::fread(chunk, 1, sizeof chunk, output)) > 0;) said.append(chunk, count);
        const int status = pclose(output);
        // WIFEXITED is checked first because the exit status means something only then; a crash by
        // a signal is not taken for a refusal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << said;
        EXPECT_THAT(said, testing::AllOf(testing::HasSubstr(controlTokenVariable), testing::HasSubstr("32"),
                                         testing::Not(testing::HasSubstr("ready"))))
            << token.size();
    }
}

TEST(WebServerTest, TheDriversServerTakesControlsFromItsOwnerOnly) {
    const ChildServer server({.controls = true});
    // Without the token header even the right content type is refused, yet the same control sent
    // through the ChildServer object below goes through.
    EXPECT_EQ(post(server.httpPort(), "/control/clock", "Content-Type: application/json\r\n"), 403);
    EXPECT_NO_THROW(server.control("clock"));
    // The statistics page takes a post with neither token nor content type, and the exact match
    // below shows that the report was stored once and unchanged.
    EXPECT_EQ(post(server.httpPort(), "/monitor/monitor.php", "", "cmd=3&type=1"), 200);
    EXPECT_THAT(json::getStrings(server.control("reports"), "reports"), testing::ElementsAre("cmd=3&type=1"));
}

}  // namespace
}  // namespace sandbox
