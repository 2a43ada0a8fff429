/*
 * Checks that totals::differences names the totals on which the game and its server disagree, and
 * stays silent where they agree. The two fixtures describe the same player and match as built, so
 * a line in the result comes from what a test changed. The table overwrites one total on both
 * sides and moves the time of the server's last stamina credit, and the last test exempts a total
 * by its key.
 */
#include "tools/drive/Totals.h"

#include <gtest/gtest.h>

namespace drive {
namespace {

constexpr std::int64_t kNow = 1'781'085'600;

// Gold is text here and a number on the server's side, and the two must still count as equal. The
// server has no user_id or clock, which must not be reported either.
json::Value game() {
    return json::object({{"user_id", "100061"},
                         {"gold", "5005000"},
                         {"stamina", 12},
                         {"stamina_credited", kNow - 200},
                         {"clock", kNow},
                         {"heroes", json::object({{"9100001", 2}})}});
}

json::Value server() {
    return json::object({{"gold", 5'005'000},
                         {"stamina", 12},
                         {"stamina_credited", kNow - 200},
                         {"heroes", json::object({{"9100001", 2}})}});
}

// Each case changes the server's side, or the game's, and names what the difference must say; "" for none.
TEST(TotalsTest, NamesEachTotalThatDiffersWithBothFigures) {
    struct Case {
        const char* what;
        const char* key;
        json::Value gameValue;
        json::Value serverValue;
        // Goes to the server's side only, while the game's stays at kNow - 200. One point more on
        // the server is forgiven at kNow - 1 but reported at kNow - 200.
        std::int64_t serverCredited;
        const char* wanted;
    };
    const Case cases[] = {
        {"the same", nullptr, {}, {}, kNow - 200, ""},
        {"gold", "gold", "4005000", 5'005'000, kNow - 200, "gold: the game shows 4005000, the server holds 5005000"},
        // The game's tick has not come since the server's credit a second ago.
        {"a point just credited", "stamina", 12, 13, kNow - 1, ""},
        {"a point credited long ago", "stamina", 12, 13, kNow - 200, "stamina: the game shows 12"},
        {"two points just credited", "stamina", 12, 14, kNow - 1, "the server holds 14"},
        {"a point too many", "stamina", 13, 12, kNow - 1, "stamina: the game shows 13"},
        {"a hero fewer", "heroes", json::object({{"9100001", 1}}), json::object({{"9100001", 2}}), kNow - 200,
         "heroes 9100001: the game has 1, the server 2"},
        {"a hero that only the server has", "heroes", json::object(), json::object({{"9100001", 2}}), kNow - 200,
         "heroes 9100001: the game has 0, the server 2"},
    };
    for (const Case& each : cases) {
        json::Value ours = game();
        json::Value theirs = server();
        theirs["stamina_credited"] = each.serverCredited;
        if (each.key) {
            ours[each.key] = each.gameValue;
            theirs[each.key] = each.serverValue;
        }
        const std::string lines = totals::differences(ours, theirs, kNow);
        if (std::string(each.wanted).empty()) {
            EXPECT_EQ(lines, "") << each.what;
        } else {
            // A search, not a comparison, so a case may give just the part of the line that
            // matters to it.
            EXPECT_NE(lines.find(each.wanted), std::string::npos) << each.what << ": " << lines;
        }
    }
}

TEST(TotalsTest, PassesOverWhatIsExempt) {
    // 3 against the server's 12, credited 200 s ago, is too much to be forgiven as a late tick, so
    // only the exemption can empty the result.
    json::Value ours = game();
    ours["stamina"] = 3;
    EXPECT_EQ(totals::differences(ours, server(), kNow, {"stamina"}), "");
}

}  // namespace
}  // namespace drive
