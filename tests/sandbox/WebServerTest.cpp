// The web pages as anyone on this machine can reach them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "sandbox/transport/WebPages.h"

namespace sandbox {
namespace {

TEST(WebPagesTest, StatisticsKeptStayBoundedAndTheNewestStay) {
    WebPages pages;
    const auto kept = [&] { return json::getStrings(pages.control("reports", json::object()).value(), "reports"); };
    const auto bytesOf = [](const std::vector<std::string>& reports) {
        std::size_t total = 0;
        for (const auto& report : reports) total += report.size();
        return total;
    };

    const std::string large(256 << 10, 'x');
    for (int post = 0; post < 100; ++post) pages.post("/monitor/monitor.php", std::to_string(post) + large);
    auto reports = kept();
    EXPECT_LE(bytesOf(reports), WebPages::mostReportBytesKept);
    ASSERT_FALSE(reports.empty());
    EXPECT_LE(std::ranges::max(reports, {}, &std::string::size).size(), WebPages::longestReportKept);
    EXPECT_THAT(reports.back(), testing::StartsWith("99x"));

    // Small ones as the game sends them: the last stay, whatever came before.
    for (int post = 0; post < 3000; ++post) pages.post("/monitor/monitor.php", "cmd=3&n=" + std::to_string(post));
    reports = kept();
    EXPECT_LE(bytesOf(reports), WebPages::mostReportBytesKept);
    EXPECT_EQ(reports.back(), "cmd=3&n=2999");
    EXPECT_EQ(reports[reports.size() - 4], "cmd=3&n=2996");
}

}  // namespace
}  // namespace sandbox
