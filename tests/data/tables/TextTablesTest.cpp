/*
 * Checks the tables that hold texts: localized strings, banned words, beginner guides, defeat
 * advice and resource versions. Each test writes small tables or passes JSON directly and looks at
 * what survives loading. Broken, repeated and unknown entries are mixed in to pin down the
 * fallbacks.
 */
#include "data/tables/TextTables.h"

#include "data/tables/BeginnerGuideConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/StopWordsConfigManager.h"
#include "data/tables/VersionConfigManager.h"
#include "tests/data/tables/TableTest.h"

using ::testing::ElementsAre;
using TextTables = TableTest;

TEST_F(TextTables, LaterFilesOverwriteTextsKeyByKey) {
    write("StringCN.json", R"({"1": "Oops", "kept": "Kept", "shared": "Old", "number": 7, "won": "%s won %d"})");
    write("StringDownRes.json", R"({"shared": "New"})");
    LocalizedStringConfigManager::loadingConfig(StringLocation::Game);
    // Loaded second, so its "shared" wins, while keys it does not mention keep their earlier text.
    LocalizedStringConfigManager::loadingConfig(StringLocation::Download);

    EXPECT_EQ(localized("kept"), "Kept");
    EXPECT_EQ(localized("shared"), "New");
    // A value that is no text is treated like an absent key: both give the text under "1".
    EXPECT_EQ(localized("number"), "Oops");
    EXPECT_EQ(localized("absent"), "Oops");
    EXPECT_EQ(localized("won", "Pip", 3), "Pip won 3");
}

TEST_F(TextTables, BannedWordsAreMaskedCharacterByCharacter) {
    const auto& words = load<StopWordsConfigManager>("StopWordsConfig.json", R"([
        {"key": "a", "word": "ab"}, {"key": "a", "word": "abc"}, {"key": "x", "word": "?z"},
        {"key": "坏", "word": "坏😀"}, {"key": "q"}, {"key": "", "word": "w"}])");

    // Both words that match at the start are reported; the longer one does not replace the
    // shorter.
    EXPECT_THAT(words.getStopRanges("abcd"), ElementsAre(Range{0, 2}, Range{0, 3}));
    // A word is tried where its key stands, and its ? accepts that character: "xz" is masked, "?z"
    // is not. Case matters, rows without a key or a word ban nothing, and text that is not valid
    // UTF-8 becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"abcd😀", "***d😀"},  {"", ""},     {"xa", "xa"},   {"AB", "AB"},      {"xz ?z", "** ?z"},
        {"好坏😀!", "好**!"}, {"qw", "qw"}, {"ab\xff", ""}, {"a\xe4\xb8", ""},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(words.fixWords(text), masked) << text;
}

TEST_F(TextTables, CuttingATextNeverSplitsAnEmoji) {
    const auto characters = StopWordsConfigManager::getTextArray("a😀b");
    // An emoji takes two places, as in UTF-16, the second one empty. Cutting between them
    // therefore cannot yield half a character.
    EXPECT_THAT(characters, ElementsAre("a", "😀", "", "b"));
    // Ranges that reach past either end are clipped to the text.
    EXPECT_EQ(StopWordsConfigManager::createTextByArrayAndRange(characters, {-1, 3}), "a😀");
    EXPECT_EQ(StopWordsConfigManager::createTextByArrayAndRange(characters, {2, 50}), "b");
}

TEST_F(TextTables, GuidesDropDisabledStepsAndLoadOnce) {
    write("BeginnerGuideConfig.json", R"([
        {"ID": 1, "guideSteps": [{"disabled": 1}]},
        {"ID": 2, "triggeringNotification": 77, "doneMustWhenFinish": 2, "guideSteps": [
            {"disabled": 1}, {"disabled": 2, "showInfoBoard": 2, "darkScreen": 1, "touchX": 5, "touchH": 40}]}])");
    BeginnerGuideConfigManager guides;
    guides.loadingConfig();
    // The second load must not add the guides again.
    guides.loadingConfig();

    ASSERT_EQ(guides.getConfigArrary().size(), 1U);
    const BeginnerGuideConfig* guide = guides.getConfigByNotificationId(77);
    ASSERT_EQ(guide, guides.getConfigByID(2));
    // A step is dropped for exactly 1 in "disabled", so the one with 2 stays. Guide 1 has no step
    // left and is dropped as a whole.
    ASSERT_EQ(guide->guideSteps.size(), 1U);
    EXPECT_TRUE(guide->doneMustWhenFinish);
    EXPECT_FALSE(guide->guideSteps[0].showInfoBoard);
    EXPECT_TRUE(guide->guideSteps[0].darkScreen);
    EXPECT_TRUE(guide->guideSteps[0].touchRect == engine::Rect(5, 0, 0, 40));
}

TEST_F(TextTables, UnknownDefeatAdviceFallsBackToTheGeneralKind) {
    std::string rows = R"([{"ID": 20, "describe": "special"})";
    for (int id = 0; id < 10; ++id) rows += formatText(R"(, {"ID": %d, "describe": "general"})", id);
    const auto& advice = load<BattleFailPromptConfigManager>("BattleFailPromptConfig.json", rows + "]");

    EXPECT_EQ(advice.getDescribeByID(20), "special");
    // The general advice is drawn from several rows. All ten carry the same text, so the check
    // holds whichever is drawn.
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(advice.getDescribeByID(77), "general");
    EXPECT_EQ(advice.getBattleFailPromptConfigByStoryID(77)->ID, 0);
}

TEST_F(TextTables, TheLastEntryOfAResourceNameHolds) {
    VersionConfigManager::ResourceList list;
    VersionConfigManager::analysisString(list, R"([{"resName": "a", "CRC": 1}, {"resName": "a", "CRC": 2}])");
    // Neither a null pointer nor JSON that breaks off changes the list, so the entry "a" stays and
    // "b" is not added.
    VersionConfigManager::analysisString(list, nullptr);
    VersionConfigManager::analysisString(list, R"([{"resName": "b")");
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.orBlank("a").CRC, 2);
}
