/*
 * Checks that a layout file becomes the right tree of widgets, and what happens to its cache, its
 * sheets and its errors. Each test writes JSON into the fixture's resource folder, loads it by
 * name and inspects the widgets, the pixels or the logged warnings. Parsed files are cached by
 * name, so a test that rewrites a file has to purge the cache before the new content is seen.
 */
#include "engine/io/TextureCache.h"
#include "tests/engine/ui/WidgetFixture.h"
#include "tests/support/Warnings.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr const char* kLayout =
    R"({"root": {"type": "layout", "size": [640, 960], "background": "#0000ff", "children": [
    {"type": "image", "name": "box", "pos": [320, 480], "picture": "red", "size": [400, 300], "insets": [4, 4, 4, 4],
     "children": [
        {"type": "button", "name": "ok", "tag": 3, "pos": [0, -100], "picture": "red", "text": "OK", "scale": [2, 1]},
        {"type": "label", "name": "note", "text": "Hello there", "area": [60, 0], "textColor": "#00ff00"},
        {"type": "bar", "name": "bar", "picture": "red", "percent": 40, "enabled": false},
        {"type": "checkbox", "name": "tick", "picture": "red", "selected": true, "touchable": false}]},
    {"type": "scroll", "name": "list", "size": [100, 100], "inner": [300, 0], "direction": "horizontal",
     "children": [{"type": "digits", "name": "count", "picture": "red", "cell": [10, 20], "text": "21"}]},
    {"type": "pages", "name": "book", "pos": [0, 800], "size": [100, 100],
     "children": [{"type": "layout"}, {"type": "layout", "name": "second"}]},
    {"type": "field", "name": "input", "size": [200, 40], "pos": [400, 900], "placeholder": "Name", "maxLength": 6}]}})";

class LayoutFileTest : public WidgetFixture {
protected:
    LayoutFileTest() {
        addFrame("red", Image(40, 20, colors::Red));
        resources.write("a.ExportJson", kLayout);
    }
};

}  // namespace

TEST_F(LayoutFileTest, BuildsEveryKindAndClonesAlike) {
    Widget* loaded = loadLayout("a.ExportJson");
    // The clone is made before the loop body runs, so it copies a tree that has not been on the
    // layer yet. The RefPtr keeps each root alive when the layer is emptied for the next one.
    for (const RefPtr<Widget>& root : {RefPtr(loaded), RefPtr(loaded->clone())}) {
        layer->removeAllChildren();
        layer->addChild(root);

        auto* ok = root->find<Button>("box/ok");
        // Children are placed from the middle of the box at (320, 480), so the button's centre is
        // (320, 380). The 40 by 20 picture, scaled by 2 across, gives 80 by 20 and a left edge at
        // 280.
        EXPECT_EQ(ok->worldBounds(), Rect(280, 370, 80, 20));
        EXPECT_EQ(layer->widgetAt({320, 380}), ok);
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_EQ(ok->tag(), 3);
        // An area height of 0 lets the text decide: "Hello there" wraps at 60 into two lines of
        // 24.
        EXPECT_EQ(root->find<Label>("note")->size(), Size(60, 48));
        EXPECT_EQ(root->find("note")->color(), colors::Green);
        EXPECT_EQ(root->find<LoadingBar>("bar")->percent(), 40);
        EXPECT_FALSE(root->find("bar")->isShown());
        EXPECT_TRUE(root->find<CheckBox>("tick")->isSelected());
        EXPECT_FALSE(root->find("tick")->isTouchable());
        // The file gives an inner height of 0, which is raised to the view's 100. Children of a
        // scroll view go into its inner container, as the next check shows.
        EXPECT_EQ(root->find<ScrollView>("list")->innerSize(), Size(300, 100));
        EXPECT_EQ(root->find("count")->parent(), root->find<ScrollView>("list")->inner());
        EXPECT_EQ(root->find<DigitLabel>("count")->size(), Size(20, 20));
        EXPECT_EQ(root->find<PageView>("book")->page(1), root->find("second"));
        // Neither page has a size in the file: each takes the view's 100 by 100, and the second
        // stands one page width to the right.
        EXPECT_EQ(root->find("second")->boundingBox(), Rect(100, 0, 100, 100));
        EXPECT_EQ(root->find<TextField>("input")->maxLength(), 6);
        EXPECT_EQ(root->find("input")->size(), Size(200, 40));
        // The box is 400 wide round x = 320, so its left edge is at 120: 125 is inside it and 115
        // shows the background.
        EXPECT_EQ(pixelAt({125, 480}), colors::Red);
        EXPECT_EQ(pixelAt({115, 480}), colors::Blue);
    }
}

TEST_F(LayoutFileTest, FileIsParsedOnceUntilPurged) {
    loadLayout("a.ExportJson");
    resources.write("a.ExportJson", R"({"root": {"name": "changed"}})");
    // The root had no name when the file was first parsed, and the rewritten file is not read
    // until the purge.
    EXPECT_EQ(loadLayout("a.ExportJson")->name(), "");
    purgeLayoutCache();
    EXPECT_EQ(loadLayout("a.ExportJson")->name(), "changed");
}

TEST_F(LayoutFileTest, ItsSheetsLastAsLongAsAWidgetBuiltOrClonedFromIt) {
    Image(8, 8, colors::Green).savePng(resources.path() + "/s.png");
    resources.write("s.plist", R"(<plist><dict><key>frames</key><dict>
        <key>green</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict></dict></dict></plist>)");
    resources.write("b.ExportJson", R"({"sheets": ["s.plist"], "root": {"type": "layout", "children": [
        {"type": "image", "name": "dot", "picture": "green"}]}})");
    auto& frames = FrameCache::instance();

    // Only the child is held, not the root, so the sheet has to be kept by the widget itself and
    // then by its clone.
    RefPtr<Widget> dot = loadLayout("b.ExportJson")->find("dot");
    RefPtr<Widget> copy = dot->clone();
    dot = nullptr;
    // Widgets that nothing else holds are let go here; without it the original could still be what
    // keeps the sheet.
    drainPool();
    EXPECT_TRUE(frames.hasSheet("s.plist"));
    copy = nullptr;
    drainPool();
    EXPECT_FALSE(frames.hasSheet("s.plist"));
    EXPECT_EQ(TextureCache::instance().find("s.png"), nullptr);

    frames.addSheet("s.plist");  // loaded for good by whoever needs it beyond the layout
    loadLayout("b.ExportJson");
    drainPool();
    EXPECT_TRUE(frames.hasSheet("s.plist"));
    frames.removeSheet("s.plist");
}

TEST_F(LayoutFileTest, DamageIsNamedAndSurvived) {
    // The content is a std::string because one case is built at run time: 5000 open brackets, for
    // nesting too deep to parse.
    const struct {
        std::string content;
        const char* named;
    } cases[] = {
        {R"({"root": {"type": "lay)", "bad.ExportJson"},
        {"[1, 2]", "bad.ExportJson"},
        {std::string(5000, '['), "bad.ExportJson"},
        {"{}", "bad.ExportJson"},
        {R"({"root": {"type": "dial", "pos": "here", "color": "#zz", "children": [7, null], "z": 1e99}})", "dial"},
        {R"({"root": {"type": "digits", "picture": "gone.png", "first": "", "text": "1"}})", "gone.png"},
        {R"({"root": {"type": "bitmapLabel", "font": "gone.fnt", "text": "1"}})", "gone.fnt"},
        {R"({"sheets": ["gone.plist"], "root": {"type": "label", "text": "a", "fontSize": -3}})", "gone.plist"},
    };
    for (const auto& each : cases) {
        // Each case reuses one file name, so without the purge an earlier parse could answer for
        // the new content.
        purgeLayoutCache();
        resources.write("bad.ExportJson", each.content);
        const test::Warnings warnings;
        layer->addChild(loadLayout("bad.ExportJson"));
        EXPECT_TRUE(warnings.mention(each.named)) << each.content.substr(0, 80);
    }
    // Everything that was built from damaged files is still on the layer and has to survive being
    // drawn too.
    capture();

    const test::Warnings warnings;
    EXPECT_TRUE(loadLayout("gone.ExportJson")->widgets().empty());
    EXPECT_TRUE(warnings.mention("gone.ExportJson"));
}
