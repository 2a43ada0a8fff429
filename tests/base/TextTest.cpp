/*
 * Covers text formatting, UTF-8 cutting, conversions and the choice of arena pictures. Formatting
 * takes typed arguments, so a specifier that does not fit its argument is printed as written and
 * nothing is misread. Lengths and cuts count characters, not bytes.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

#include "base/ArenaGrade.h"
#include "base/Format.h"
#include "base/RetCode.h"

namespace {

TEST(Format, PrintsAsPrintfDoes) {
    EXPECT_EQ(formatText("%s has %d/%u, %d%%", std::string("Ann"), -3, 4U, 50), "Ann has -3/4, 50%");
    EXPECT_EQ(formatText("%02d:%04d|%-3d|%+d", 5, 42, 1, 2), "05:0042|1  |+2");
    EXPECT_EQ(formatText("%.2f %.2g %.1f", 1.239, 0.126f, 2.0), "1.24 0.13 2.0");
    EXPECT_EQ(formatText("%x %u %c", 255, -1, 'a'), "ff 4294967295 a");
    EXPECT_EQ(formatText("%4s|%-4s|%.2s", "a", "b", "cde"), "   a|b   |cd");
    EXPECT_EQ(formatText("%d", RetCode::E_INVALID_SESSION), "306");
}

TEST(Format, AnIntegerKeepsItsValueWhateverLengthIsWritten) {
    // The argument's own type sets the width: %d prints all 64 bits here, while an int of -1 under
    // %u gives 4294967295.
    EXPECT_EQ(formatText("%d %lld %llu", UINT64_MAX, -1, 7), "18446744073709551615 -1 7");
}

TEST(Format, ShowsAMismatchAsWritten) {
    // The mismatched %s still uses up the 1, so %d gets the 2.
    EXPECT_EQ(formatText("%s and %d", 1, 2), "%s and 2");
    EXPECT_EQ(formatText("%d %f %d", "text", 1, 1.5), "%d %f %d");
    EXPECT_EQ(formatText("%d of %d", 1), "1 of %d");
    // The unsupported forms use up no argument, which leaves the 5 for the final %d.
    EXPECT_EQ(formatText("%n %*d %1$s %p %d", 5), "%n %*d %1$s %p 5");
    EXPECT_EQ(formatText("100%", 1), "100%");
    EXPECT_EQ(formatText("%s", static_cast<const char*>(nullptr)), "");
    // 1e308 alone has 309 digits before the point; the bound shows that the huge width and
    // precision are capped.
    EXPECT_LT(formatText("%99999999999.99999999999f", 1e308).size(), 1000U);
}

TEST(Text, CountsAndCutsUtf8) {
    struct Case {
        const char* text;
        int length;
        int cutAt;
        const char* cut;
    };
    // A cut at 0 still keeps one character. A stray \x80 adds nothing to the length but stays in
    // the text, and a sequence broken off at the end counts as one character.
    for (const auto& [text, length, cutAt, cut] : {
             Case{"", 0, 1, ""},
             Case{"abc", 3, 0, "a"},
             Case{"aЖ😀z", 4, 3, "aЖ😀"},
             Case{"英雄传说", 4, 3, "英雄传"},
             Case{"\x80z\x80y", 2, 1, "\x80z"},
             Case{"a\xF0\x9F", 2, 5, "a\xF0\x9F"},
         }) {
        EXPECT_EQ(GetUtf8StrLen(text), length) << text;
        EXPECT_EQ(CutUtf8StrByLen(text, cutAt), cut);
    }
}

TEST(Text, Converts) {
    EXPECT_EQ(converStringToInt64(covertInt64ToString(UINT64_MAX)), UINT64_MAX);
    EXPECT_EQ(converStringToInt64(""), 0U);
    EXPECT_EQ(stringEscape("a b+~é"), "a%20b%2B~%C3%A9");
}

TEST(ArenaGrade, TheTopGradeHasPicturesOfItsOwn) {
    const auto pictures = [](auto get, ArenaGrade grade) {
        std::string big;
        std::string small;
        get(grade, big, small);
        return big + " " + small;
    };
    // Five grades share a big picture: 24 is 4 * 5 + 4, so level 4 and inner 5. By that rule 25
    // would get inner 1, but it has inner 6, and its next grade is itself.
    EXPECT_EQ(pictures(getAreanRank, 24), "arean_pvplevel4.png arean_pvpinnerlevel5.png");
    EXPECT_EQ(pictures(getAreanNextRank, 4), "arean_pvplevel1.png arean_pvpinnerlevel1.png");
    EXPECT_EQ(pictures(getAreanNextRank, 24), "arean_pvplevel5.png arean_pvpinnerlevel6.png");
    EXPECT_EQ(pictures(getAreanNextRank, 25), "arean_pvplevel5.png arean_pvpinnerlevel6.png");
}

}  // namespace
