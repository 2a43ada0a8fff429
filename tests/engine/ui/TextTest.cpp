/*
 * Checks text from line breaking up to editing. Line breaking is tested alone on characters of
 * width 1, while fonts, outlines and picture fonts are tested by measured sizes and by the pixels
 * drawn. Fields are driven through the director's shared text input, which sends typed text and
 * keys to the field being edited, so a field must be tapped or told to begin editing first. The
 * font map written by the fixture has to be in place before a test makes its first label.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/text/LineBreaker.h"
#include "engine/ui/text/Utf8.h"
#include "tests/engine/ui/WidgetFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr const char* kFontMap = R"({
    "default": "body",
    "fonts": {
        "body": {"file": "/usr/share/fonts/truetype/lato/Lato-Bold.ttf", "outline": 0.1, "outlineColor": "#0000ff"},
        "thin": {"file": "/usr/share/fonts/truetype/lato/Lato-Light.ttf"},
        "alias": "thin"
    },
    "fallbacks": ["/no/such/font.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]
})";

class TextTest : public WidgetFixture {
protected:
    TextTest() { resources.write("res/Fonts/fonts.json", kFontMap); }

    /// The box round the pixels of one colour, y up.
    static Rect inkOf(const Image& image, Color3 color) {
        // The box starts inside out, so the first matching pixel sets all four sides. With no
        // match it stays that way, with a negative size, which the outline test relies on to be
        // empty.
        int left = image.width(), right = 0, top = image.height(), bottom = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.at(x, y).rgb() != color) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
        // Image rows count down from the top, so the lowest row found becomes the y origin. The
        // right and bottom sides lie one past the last pixel.
        return {left, image.height() - bottom, right - left, bottom - top};
    }

    static void type(const std::string& text) { director().textInput().insert(text); }
    static void press(EditKey key) { director().textInput().pressKey(key); }
};

/// The lines of a text whose characters are each 1 wide, joined by '|'.
std::string wrapped(const std::string& text, float width) {
    // Lines are given as character indexes, not bytes, so the text is decoded first and each piece
    // encoded again.
    const std::u32string characters = decodeUtf8(text);
    std::vector<MeasuredCharacter> measured;
    for (const char32_t character : characters) measured.push_back({character, 0, 1});

    std::string result;
    for (const Line& line : breakLines(measured, width)) {
        result += encodeUtf8(characters.substr(line.begin, line.end - line.begin)) + "|";
    }
    return result;
}

}  // namespace

TEST(LineBreakerTest, BreaksWhereAReaderExpects) {
    // A width of 0 means no limit; only line breaks in the text split it.
    EXPECT_EQ(wrapped("one two three", 0), "one two three|");
    EXPECT_EQ(wrapped("one two three", 7), "one two|three|");
    // Spaces at a break belong to neither line, however many there are.
    EXPECT_EQ(wrapped("one   two", 4), "one|two|");
    // An empty line in the middle is kept, but a break at the very end starts no further line.
    EXPECT_EQ(wrapped("a\n\nb\n", 0), "a||b|");
    EXPECT_EQ(wrapped("unbreakable", 4), "unbr|eaka|ble|");
    // Each line takes at least one character even when none fits, or breaking would never get to
    // the end.
    EXPECT_EQ(wrapped("ab", 0.5F), "a|b|");
    EXPECT_EQ(wrapped("well-known at -50", 6), "well-|known|at -50|");
    // Three characters would fit, but the full stop may not begin a line, so the character before
    // it moves down with it.
    EXPECT_EQ(wrapped("一二三。四", 3), "一二|三。四|");
    // A stray byte and a sequence cut short each become one replacement character.
    EXPECT_EQ(wrapped("a\xff\xe4\xb8", 0), "a\uFFFD\uFFFD|");
}

TEST_F(TextTest, SizeIsKnownWithoutDrawing) {
    Label* label = Label::create("Four hours at Heron Lake", 20);
    const Size line = label->size();
    EXPECT_EQ(line.height, 24);
    label->setFontSize(40);
    EXPECT_FLOAT_EQ(label->size().width, line.width * 2);

    label->setFontSize(20);
    // An area exactly as wide as the text must not wrap it through rounding.
    label->setArea({line.width, 0});
    EXPECT_EQ(label->size(), line);
    label->setArea({150, 0});
    // A fixed width is kept as the label's width, while the height of 0 grows to two lines of 24.
    EXPECT_EQ(label->size(), Size(150, 48));

    label->setArea({});
    label->setMaxWidth(150);
    EXPECT_FLOAT_EQ(label->size().width, 150);
    label->setText("");
    EXPECT_EQ(label->size(), Size());
    EXPECT_GT(TextNode::create(" ")->size().width, 0);
}

TEST_F(TextTest, FontsComeFromTheMapAndItsFallbacks) {
    const auto width = [](const char* text, const char* font) { return Label::create(text, 100, font)->size().width; };
    // A name that the map lacks gets the default font, and an alias gets the font it points to.
    EXPECT_EQ(width("Text", "unlisted"), width("Text", "body"));
    EXPECT_EQ(width("Text", "alias"), width("Text", "thin"));
    EXPECT_NE(width("Text", "thin"), width("Text", "body"));

    // Only the fallback has the chess knight, so it is as wide in either font, and unlike the missing-glyph box.
    EXPECT_EQ(width("\u265E", "thin"), width("\u265E", "body"));
    EXPECT_NE(width("\u265E", "body"), width("\U0010FFFD", "body"));
}

TEST_F(TextTest, LettersAreCentredAndEvenlyOutlined) {
    Label* label = add(Label::create("H", 60), {100, 100});
    label->setColor(colors::Yellow);
    const Image image = capture();
    const Rect letter = inkOf(image, colors::Yellow);
    const Rect outline = inkOf(image, colors::Blue);

    EXPECT_TRUE(isNear(letter.center(), {100, 100}, 1.5F));
    EXPECT_NEAR(letter.size.height, 43, 1);
    EXPECT_TRUE(isNear(outline.center(), letter.center(), 0.6F));
    // The font's outline is 0.1 of the size: 6 at size 60, on both sides, so 12 in all.
    EXPECT_NEAR(outline.size.width, letter.size.width + 12, 1);

    label->setColor({40, 20, 0});
    EXPECT_TRUE(inkOf(capture(), colors::Blue).isEmpty()) << "dark letters go without the font's outline";
    // An outline set on the label itself is drawn even round dark letters.
    label->setOutline(colors::Green, 3);
    EXPECT_NEAR(inkOf(capture(), colors::Green).size.width, letter.size.width + 6, 1);
}

TEST_F(TextTest, EdgesAreOnePixelSoftAtAnyWindowScale) {
    // The fractional position puts the letter's edges between pixels, where soft edges would
    // spread if they were going to.
    Label* label = add(Label::create("I", 40), {50.3F, 60.6F});
    label->setOutline({}, 0);
    for (const float scale : {1.0F, 1.6F, 4.0F}) {
        window();
        // A smaller design size on the same window makes each unit cover `scale` pixels.
        director().setDesignSize(Size{640, 960} * (1 / scale));
        const Image image = capture();

        int soft = 0, solid = 0;
        for (int x = 0; x < image.width(); ++x) {
            // Reads one pixel row through the upright stroke, about 5 units wide, so the solid
            // part grows with the scale while the soft part stays at one pixel for each side.
            const int level = image.at(x, image.height() - static_cast<int>(60 * scale)).r;
            solid += level > 250;
            soft += level > 5 && level <= 250;
        }
        EXPECT_LE(soft, 2) << scale;
        EXPECT_NEAR(solid, 5 * scale, scale + 1);
    }
}

TEST_F(TextTest, ALabelForEachCharacterIsOneDrawCall) {
    // 90 different characters in three sizes and 90 colours: none of these differences may split
    // the batch.
    for (int i = 0; i < 90; ++i) {
        auto* letter = TextNode::create(std::string(1, static_cast<char>('!' + i)), static_cast<float>(18 + i % 3 * 4));
        add(letter, {20 + i % 30 * 20, 100 + i / 30 * 40})->setColor({255, i * 2, 200});
    }
    capture();
    EXPECT_EQ(director().renderStats().drawCalls, 1);
}

TEST_F(TextTest, PictureFontsDrawTheRightCells) {
    Image strip(30, 20, colors::Red);
    strip.paste(10, 0, Image(10, 20, colors::Green));
    strip.paste(20, 0, Image(10, 10, colors::Blue));
    addFrame("strip", strip);

    // The cells run from 0 to the right, so "1" is green and "0" is red. The "x" has no cell and
    // takes no room, which leaves two cells of 10.
    auto* digits = add(DigitLabel::create("strip", {10, 20}, "1x0"), {100, 100});
    EXPECT_EQ(digits->size(), Size(20, 20));
    EXPECT_EQ(pixelAt({95, 100}), colors::Green);
    EXPECT_EQ(pixelAt({105, 100}), colors::Red);

    resources.write("a.fnt", R"({"picture": "strip", "scale": 0.5, "lineHeight": 20,
                                "glyphs": {"é": [20, 0, 10, 10, 0, 10, 12]}})");
    auto* label = add(BitmapLabel::create("a.fnt", "éé"), {300, 300});
    // A picture scale of 0.5 doubles the font's measures: two advances of 12 make 48, and the line
    // height of 20 makes 40.
    EXPECT_EQ(label->size(), Size(48, 40));
    // The glyph fills only the lower half of the line, so the point 20 above this one is still
    // background.
    EXPECT_EQ(pixelAt({310, 290}), colors::Blue);
    EXPECT_EQ(pixelAt({310, 310}), colors::Black);
}

TEST_F(TextTest, FieldEditsByCharacter) {
    auto* field = add(TextField::create({200, 40}), {100, 100});
    field->setMaxLength(5);
    field->onEditingBegan([&] { events += "began "; });
    field->onChange([&](const std::string& text) { events += "[" + text + "] "; });
    field->onReturn([&] { events += "return "; });
    field->onEditingEnded([&] { events += "ended "; });

    field->setText("é");
    EXPECT_EQ(eventsOfTap({100, 100}), "began ");
    // The line break becomes one space, and the limit of 5 counts characters, not bytes: é, 一, the
    // space, 二 and 三 fill it. The text typed next finds no room and reports no change.
    type("一\r\n二三四五");
    type("full");
    EXPECT_EQ(takeEvents(), "[é一 二三] ");

    // The caret moves before 三, so Backspace takes 二. At the start Backspace has nothing to take
    // and reports nothing, while Delete takes é.
    press(EditKey::Left);
    press(EditKey::Backspace);
    press(EditKey::Home);
    press(EditKey::Backspace);
    press(EditKey::Delete);
    type("a");
    press(EditKey::Enter);
    // Enter has ended the editing, so this text reaches no field.
    type("late");
    EXPECT_EQ(takeEvents(), "[é一 三] [一 三] [a一 三] return ended ");

    field->setPassword(true);
    EXPECT_EQ(field->shownText(), "••••");
}

TEST_F(TextTest, HiddenEditBoxComposesAndGivesTheKeyboardBack) {
    auto* box = add(EditBox::create({200, 40}), {100, 100});
    // A hidden box cannot be tapped into editing, but code can still begin it.
    box->setVisible(false);
    box->onEditingEnded([&] { events += "ended "; });
    tap({100, 100});
    EXPECT_FALSE(box->isEditing());

    box->beginEditing();
    // Composed text is shown but is not part of the box's text until it is committed, when it
    // replaces the composition.
    director().textInput().compose("ni");
    EXPECT_EQ(box->shownText() + "/" + box->text(), "ni/");
    type("你");
    EXPECT_EQ(box->shownText() + "/" + box->text(), "你/你");

    // Only one field edits at a time, so starting another ends this one and reports it.
    add(TextField::create(), {})->beginEditing();
    EXPECT_EQ(takeEvents(), "ended ");
    box->beginEditing();
    // Removal gives up the keyboard without an ended event, unlike losing it to another field.
    box->removeFromParent();
    EXPECT_EQ(director().textInput().focused(), nullptr);
    EXPECT_EQ(takeEvents(), "");
}
