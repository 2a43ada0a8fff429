/*
 * Pins down how the JSON helpers treat bad input: parsing refuses it, while the typed getters fall
 * back to a default. The deployment test builds on this by loading settings from files in a
 * temporary folder. It changes state shared by the whole program, so it must put the defaults
 * back.
 */
#include "base/Json.h"

#include <gmock/gmock.h>

#include "base/Deployment.h"
#include "tests/support/Paths.h"

namespace {

using testing::ElementsAre;

TEST(Json, RefusesWhatIsNotJson) {
    for (const std::string& text : std::vector<std::string>{"", "{ret:1}", "{\"a\":", std::string(5000, '[')}) {
        EXPECT_FALSE(json::parse(text)) << text.substr(0, 10);
    }
    EXPECT_TRUE(json::parse("// a table\n{\"ret\":306 }"));
}

TEST(Json, CountsValuesByTheMarksOutsideStrings) {
    // The marks are brackets that open, commas and colons: {"a":[1,2]} has one each of { : [ and a
    // comma, so 4. The text need not be complete.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"0", 0}, {R"({"a":[1,2]})", 4}, {R"(["a,b:[{", "\",[{", {}])", 4}, {"[[[[", 4}};
    for (const auto& [text, marks] : cases) {
        EXPECT_TRUE(json::holdsAtMost(text, marks)) << text;
        // One mark fewer must fail, which makes the count exact. Zero is skipped because marks - 1
        // would wrap to the largest size_t.
        EXPECT_TRUE(marks == 0 || !json::holdsAtMost(text, marks - 1)) << text;
    }
}

TEST(Json, AWrongTypeOrRangeGivesTheFallback) {
    const auto value = json::parse(R"({"text":"12", "list":[1,"x",3], "object":{"a":1}, "null":null, "huge":1e300,
                                       "wide":4294967296, "negative":-1, "real":-2.9, "yes":true})")
                           .value();
    // 4294967296 is 2^32, which must give the fallback and not wrap to 0.
    for (const char* key : {"text", "list", "object", "null", "huge", "wide", "absent"}) {
        EXPECT_EQ(json::getInt(value, key, 7), 7) << key;
    }
    EXPECT_EQ(json::getInt(value, "real"), -2);
    EXPECT_EQ(json::getInt(value, "yes"), 1);
    EXPECT_EQ(json::getUInt(value, "negative"), 0U);
    EXPECT_EQ(json::getFloat(value, "huge"), 0);
    EXPECT_TRUE(json::getBool(value, "negative"));
    EXPECT_FALSE(json::getBool(value, "text"));
    EXPECT_EQ(json::getString(value, "list"), "");
    // The unreadable "x" becomes 0 and keeps its place, so later indexes do not shift.
    EXPECT_THAT(json::getInts(value, "list"), ElementsAre(1, 0, 3));
    EXPECT_THAT(json::getInts(value, "object"), ElementsAre());
    EXPECT_FALSE(json::has(value, "null"));
    EXPECT_FALSE(json::has(value["list"], "a"));
    EXPECT_TRUE(json::at(value["list"], -1).isNull());
    EXPECT_TRUE(json::at(value, 0).isNull());
}

TEST(Json, WideNumbersTravelAsDecimalText) {
    EXPECT_EQ(json::asUInt64(json::decimal(UINT64_MAX)), UINT64_MAX);
    EXPECT_EQ(json::asUInt64(5), 5U);
    // Empty text counts as 0, not as the fallback, unlike the malformed or overflowing texts
    // below.
    EXPECT_EQ(json::asUInt64("", 7), 0U);
    EXPECT_EQ(json::asInt64("-5"), -5);
    for (const char* text : {"18446744073709551616", "-5", "12x"}) EXPECT_EQ(json::asUInt64(text, 7), 7U) << text;
}

TEST(Deployment, AFileOverridesOnlyWhatItNames) {
    const test::TempFolder folder;
    EXPECT_FALSE(Deployment::load(folder.path() + "/absent.json"));
    EXPECT_FALSE(Deployment::load(folder.write("list.json", "[]")));

    setDeployment(
        Deployment::load(folder.write("live.json", R"({"loginServer":"a:1", "preLoginCheckCode":"9"})")).value());
    EXPECT_EQ(SERVER_HOST, "a:1");
    EXPECT_EQ(deployment().preLoginCheckCode, 9U);
    EXPECT_EQ(deployment().noticeHost, Deployment().noticeHost);
    // Later tests would otherwise see this server.
    setDeployment({});
}

}  // namespace
