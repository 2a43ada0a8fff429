/*
 * Checks the text widgets through what they lay out and report: coloured labels glyph by glyph,
 * countdowns against a controlled clock, rich text run by run, and input views through simulated
 * typing. Expected places are worked out from measured glyph sizes, so the tests do not depend on
 * the font's figures. The countdown fixture moves the clock and the frames together, except where
 * a test makes the clock jump.
 */
#include <lua.hpp>

#include "base/Json.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScriptEngine.h"
#include "tests/support/ScreenTest.h"
#include "toolkit/RichText.h"
#include "toolkit/ToolkitHooks.h"
#include "toolkit/VNInputView.h"
#include "toolkit/VNLabel.h"
#include "toolkit/VNTimerLabel.h"

using engine::colors::Green;
using engine::colors::Red;
using engine::colors::White;
using testing::ElementsAre;

namespace {

using ColorLabel = ScreenTest;

TEST_F(ColorLabel, WrapsAtAnyCharacterAndGrowsUpward) {
    VNLabel* label = VNLabel::create("0000");
    const auto [width, height] = label->glyph(0)->size();
    // The inset goes between glyphs: the third glyph has two before it, 2 * 2 = 4, and the whole
    // line of four has three, 6.
    label->setTextInset(2);
    EXPECT_TRUE(isNear(label->glyph(2)->position(), {2 * width + 4, 0}));
    EXPECT_NEAR(label->size().width, 4 * width + 6, 0.01);

    label->setLineInset(5);
    // Three glyphs with two insets need 3 * width + 4 and fit; a fourth does not. The last line
    // stays at y 0 and the first is lifted above it, and the label reports the fit width, not the
    // width of its text.
    label->setFitWidth(3 * width + 5);
    EXPECT_TRUE(isNear(label->glyph(0)->position(), {0, height + 5}));
    EXPECT_TRUE(isNear(label->glyph(3)->position(), {0, 0}));
    EXPECT_EQ(label->size(), Size(3 * width + 5, 2 * height + 5));

    // Too narrow for a single glyph, so the limit is dropped and the text returns to one line.
    label->setFitWidth(width / 2);
    EXPECT_EQ(label->getFitWidth(), 0);
    EXPECT_EQ(label->size().height, height);
}

TEST_F(ColorLabel, ALineFeedEndsAWrappedLine) {
    VNLabel* label = VNLabel::create("ab\nc\n");
    label->setFitWidth(300);
    // The line feed takes an index of its own, so 3 is the "c". The one at the end of the text
    // adds no third line.
    EXPECT_EQ(label->glyph(3)->position(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(label->size().height, 2 * label->glyph(0)->size().height);
}

TEST_F(ColorLabel, ColourRangesCountUtf16UnitsAndStayInsideTheText) {
    VNLabel* label = VNLabel::create("é😀bcbc");
    // One unit for the accented letter, two for the emoji and four for the rest. "bc" occurs twice
    // and the first place, 3, is returned.
    EXPECT_EQ(label->getLength(), 7);
    EXPECT_EQ(label->getRangeByString("bc"), (VNLabel::Range{3, 2}));
    EXPECT_EQ(label->getRangeByString("cc"), VNLabel::Range{});

    // The first range runs from 5 to the end, though 5 plus that length is too big for an int, and
    // its green of 256 counts as 0. The second covers -1 and 0, so it colours the first unit. The
    // entry that is no object is skipped.
    label->setColorWithJson(*json::parse(R"([{"r": 255, "g": 256, "b": 0, "loc": 5, "len": 2147483647},
                                             {"g": 255, "loc": -1, "len": 2}, "junk"])"));
    std::vector<Color3> colors;
    // Goes one past the end on purpose: an index outside the text gives white.
    for (int i = 0; i <= label->getLength(); ++i) colors.push_back(label->getColorByTextIndex(i));
    EXPECT_THAT(colors, ElementsAre(Green, White, White, White, White, Red, Red, White));
}

TEST_F(ColorLabel, EditsKeepTheColoursOfWhatStays) {
    VNLabel* label = VNLabel::create({{"ad", TextColour::WHITE}});
    label->insertText("bc", Red, 1);
    label->addText("e", Green);
    label->addTextWithLastColor("f");
    const Vec2 lastPlace = label->glyph(5)->position();
    // Overwrites from index 4 without making the text longer, so the third W is lost. The glyphs
    // take the places and colours of the old ones, even though a W is wider than an "e".
    label->replaceText("WWW", 4);

    EXPECT_EQ(label->text(), "abcdWW");
    EXPECT_EQ(label->getColorByTextIndex(2), Red);
    EXPECT_EQ(label->getColorByTextIndex(5), Green);
    EXPECT_EQ(label->glyph(5)->position(), lastPlace);

    label->setText("", White);
    EXPECT_TRUE(label->children().empty());
}

TEST_F(ColorLabel, AWholeParagraphIsOneDrawCall) {
    // Appended rather than joined with +, which GCC 12 misreads as a write out of bounds when optimising.
    std::string text(100, 'x');
    text += "The quick brown fox";
    add(VNLabel::create(text), {320, 480})->setFitWidth(300);
    // Drawing a frame fills in the statistics. The label is the one thing the test adds, so more
    // than one call would mean that its glyphs are not batched.
    capture();
    EXPECT_EQ(director().renderStats().drawCalls, 1);
}

// On a clock that moves with the frames, as a player's does.
class Countdown : public ScreenTest {
protected:
    Countdown() { engine::clock::freeze(1'700'000'000'000); }
    // The clock is shared by the whole program, so a frozen one would carry over into later tests.
    ~Countdown() override { engine::clock::useSystemTime(); }

    static void play(float seconds) {
        for (float left = seconds; left > 0; left -= Frame) {
            // The clock moves before the step, so a tick in that frame already sees the time that
            // has passed.
            engine::clock::advance(Frame);
            step(Frame);
        }
    }
};

TEST_F(Countdown, ShowsEachStyle) {
    // The full style lets hours run past 24: 4294967295 is 1193046 hours with 1695 seconds over,
    // or 28:15. The text style shows the largest unit alone and rounds down, so 86399 gives 23
    // hours.
    const std::tuple<unsigned, VNTimerLabelStyle, std::string> cases[] = {
        {3725, VNTimerLabelStyle_full, "01:02:05"},
        {90000, VNTimerLabelStyle_full, "25:00:00"},
        {4294967295, VNTimerLabelStyle_full, "1193046:28:15"},
        {3725, VNTimerLabelStyle_min_sec, "62'05\""},
        {86400, VNTimerLabelStyle_text, "1" + localized("timer_day")},
        {86399, VNTimerLabelStyle_text, "23" + localized("timer_hour")},
        {60, VNTimerLabelStyle_text, "1" + localized("timer_minute")},
        {59, VNTimerLabelStyle_text, "59" + localized("timer_second")}};
    for (const auto& [seconds, style, text] : cases) {
        EXPECT_EQ(VNTimerLabel::create(seconds, style, true, "<", ">")->text(), "<" + text + ">");
    }
    EXPECT_EQ(VNTimerLabel::create(5, VNTimerLabelStyle_full, false)->text(), "");
}

TEST_F(Countdown, CountsOffStageTooAndEndsASecondAfterZeroNativeHandlerFirst) {
    auto& scripts = engine::ScriptEngine::install();
    scripts.executeString("order = '' function done() order = order .. 'script' end");
    // Leaves the function on top of the Lua stack, where the index -1 below picks it up.
    lua_getglobal(scripts.state(), "done");

    const RefPtr<VNTimerLabel> label = VNTimerLabel::create(5, VNTimerLabelStyle_full, true, "", "", "Ready");
    label->registerTimerDoneEventScript(scripts.addHandler(scripts.state(), -1));
    label->addTimerDoneEvent([&] { scripts.executeString("order = order .. 'native '"); });
    play(2);
    EXPECT_EQ(label->getTime(), 3U);
    EXPECT_EQ(label->text(), "00:00:05") << "shown only on stage";

    add(label.get());
    // 5.2 seconds have passed in all: zero is on show, but the end comes a second later, at 6.
    play(3.2f);
    EXPECT_EQ(label->text(), "00:00:00");
    EXPECT_FALSE(label->isDone());

    play(1);
    EXPECT_EQ(label->text(), "Ready");
    EXPECT_FALSE(label->isRunning());
    // The Lua assert fails the call when the order is wrong, and a result of 0 means that it held.
    EXPECT_EQ(scripts.executeString("assert(order == 'native script', order)"), 0);
}

// A tick shows what is left against the time passed, which can jump ahead of the ticks, as when the phone slept; the
// phone's clock set by hand moves none of it.
TEST_F(Countdown, ShowsTheTimeLeftAfterTheClockJumps) {
    auto* label = VNTimerLabel::create(3725, VNTimerLabelStyle_full, true, "", "", "Ready");
    add(label);
    // The hour leaves 3725 - 3600 = 125, and the tick in the next 1.1 seconds makes it 124, which
    // is 2:04.
    engine::clock::advance(3600);
    play(1.1f);
    EXPECT_EQ(label->text(), "00:02:04");

    label->stop();
    engine::clock::advance(3600);
    play(1.1f);
    EXPECT_EQ(label->getTime(), 124U) << "stopped, it keeps what was left";
    label->start();
    // From here 1.1, 1.1, 1 and 1.1 seconds are played, 4.3 in all, so exactly four ticks take 124
    // down to 120.
    play(1.1f);
    EXPECT_EQ(label->text(), "00:02:03");

    // Set back, as when the phone's clock is set right: no time comes back, and it counts on from there.
    engine::clock::setTimeOfDayBy(-3600);
    play(1.1f);
    EXPECT_EQ(label->text(), "00:02:02");
    play(1);
    EXPECT_EQ(label->text(), "00:02:01");

    // Set forward alone, by hand: no time passes either.
    engine::clock::setTimeOfDayBy(3600);
    play(1.1f);
    EXPECT_EQ(label->text(), "00:02:00");

    // Far more than the 120 seconds left: the next tick has to finish the countdown and not wrap
    // below zero.
    engine::clock::advance(3 * 86'400);
    play(1.1f);
    EXPECT_EQ(label->text(), "Ready");
    EXPECT_TRUE(label->isDone());
}

class Rich : public ScreenTest {
protected:
    using Runs = std::vector<std::pair<std::string, Color3>>;

    static ui::RichText* make(const std::string& html, float width = 0) {
        auto* text = ui::RichText::create();
        // A width of 0 leaves the size unset, so the text is not wrapped.
        if (width > 0) text->setSize({width, 0});
        text->setTextWithHtml(html, "", 22, White);
        return text;
    }

    static Runs runsOf(const ui::RichText* text) {
        Runs runs;
        for (Node* node : text->container()->children()) {
            // Relies on each child of the container being a text node; another kind of child would
            // make the cast invalid.
            runs.emplace_back(static_cast<TextNode*>(node)->text(), node->color());
        }
        return runs;
    }
};

TEST_F(Rich, TagsColourWhatTheyEnclose) {
    const Color3 em{203, 43, 164};
    // Tags do not nest, so an inner one is shown as plain text. An opening tag without its end is
    // dropped and colours nothing, while an end tag on its own is shown as it stands.
    const std::pair<std::string, Runs> cases[] = {
        {"Get <em>100</em> gold", {{"Get ", White}, {"100", em}, {" gold", White}}},
        {"<om>a</om><em>b</em>", {{"a", {255, 192, 0}}, {"b", em}}},
        {"<ym>a<em>b</em></ym>", {{"a<em>b</em>", {255, 255, 0}}}},
        {"x<em>y", {{"x", White}, {"y", White}}},
        {"x</em>", {{"x</em>", White}}}};
    for (const auto& [html, runs] : cases) EXPECT_EQ(runsOf(make(html)), runs) << html;
}

TEST_F(Rich, WrappingLosesNoCharacterAtAnyWidth) {
    // Starts at 1 point, narrower than any letter, where a run that refuses to fit could lose text
    // or never end.
    for (float width = 1; width < 300; width += 7) {
        std::string shown;
        for (const auto& run : runsOf(make("Every <em>héro</em> earns <ym>twice</ym> the gold", width)))
            shown += run.first;
        EXPECT_EQ(shown, "Every héro earns twice the gold") << width;
    }
}

TEST_F(Rich, ARunIsCutByItsShareOfTheWidthAndALeadingLineFeedBreaksTheLine) {
    const Size whole = make("00000000")->size();
    // 0.76 of eight zeros is 6.08 of them, so six fit on the first line and two go to the second.
    // The line feed then starts a third, which makes three nodes on three lines.
    const ui::RichText* text = make("00000000<em>\n1</em>", whole.width * 0.76f);

    const auto& nodes = text->container()->children();
    ASSERT_EQ(nodes.size(), 3U);
    EXPECT_EQ(runsOf(text)[0].first, "000000");
    EXPECT_TRUE(isNear(nodes[0]->position(), {0, 2 * whole.height}));
    EXPECT_TRUE(isNear(nodes[2]->position(), {0, 0}));
    EXPECT_FLOAT_EQ(text->size().height, 3 * whole.height);
}

using Input = ScreenTest;

TEST_F(Input, ATapStartsTheEditingEvenWhileHiddenAndTheToolBarMakesWay) {
    toolkitHooks().showToolBar = [this](bool shown) { happened.push_back(shown ? "bar" : "no bar"); };
    VNInputView* input = add(VNInputView::create({200, 40}));
    input->setMaxLength(4);
    input->setVisible(false);
    input->addStartEditEvent([this] { happened.push_back("start"); });
    input->addTextChangedEvent([this](VNInputView* sender) { happened.push_back(sender->getText()); });
    input->addEditDonedEvent(
        [this](VNInputView* sender) { happened.push_back(sender->isEditing() ? "early" : "done"); });

    input->setText("é");
    tap(input);
    director().textInput().insert("clair");
    director().textInput().pressKey(engine::EditKey::Enter);

    // Setting the text from code reports no change. Typing is cut at four characters, not bytes:
    // "é" and "cla". At the end the tool bar returns first, and editing is already off when the
    // last handler runs.
    EXPECT_THAT(happened, ElementsAre("no bar", "start", "écla", "bar", "done"));
    toolkitHooks() = {};
}

TEST_F(Input, ALongTextShowsItsEnd) {
    VNInputView* input = add(VNInputView::create({100, 40}));
    const Widget* label = input->widgets().front();
    input->setText("Hi");
    // 20 is half the height of the box.
    EXPECT_EQ(label->position(), Vec2(0, 20));
    input->setText("A name far too long for its box");
    // A text that is too long is aligned by its right edge, so its start runs off the left and the
    // end stays in view.
    EXPECT_NEAR(label->boundingBox().maxX(), 100, 0.01);
}

}  // namespace
