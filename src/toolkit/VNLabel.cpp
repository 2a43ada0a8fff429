/*
 * Builds a text from one node for each UTF-16 unit, so that a unit can be coloured, replaced or
 * found by its index. Text is added through insertText(), which creates the nodes, then rebuilds
 * the joined string with collectText() and the layout with reloadView(). Layout runs in two
 * passes: placeGlyphs() puts lines downward from y = 0, and reloadView() then lifts them and sets
 * the widget's size. m_text has to be collected again after every change to the glyphs' texts.
 */
#include "toolkit/VNLabel.h"

#include <algorithm>

#include "base/Client.h"
#include "base/Json.h"
#include "engine/ui/text/Utf8.h"

namespace {

constexpr Color3 kDefaultColor = engine::colors::White;
constexpr char32_t kLastSingleUnit = 0xFFFF;

// One text for each UTF-16 unit. A character of two units is shown whole by the first, and the second stays empty.
std::vector<std::string> splitIntoUnits(const std::string& text) {
    std::vector<std::string> units;
    for (const char32_t character : engine::ui::decodeUtf8(text)) {
        units.push_back(engine::ui::encodeUtf8({&character, 1}));
        // The empty entry keeps the indices in step with UTF-16: in "a", U+1F600, "b", the "b" has
        // index 3.
        if (character > kLastSingleUnit) units.emplace_back();
    }
    return units;
}

}  // namespace

VNLabel* VNLabel::create() {
    return engine::make<VNLabel>();
}

VNLabel* VNLabel::create(const std::string& text) {
    VNLabel* label = create();
    label->addText(text, kDefaultColor);
    return label;
}

VNLabel* VNLabel::create(const std::vector<VNColorText>& pieces) {
    VNLabel* label = create();
    for (const VNColorText& piece : pieces) label->addText(piece.getText(), piece.getColor());
    return label;
}

VNLabel::VNLabel() : m_fontName(getLocalFontName()) {
    setOrigin(Origin::Corner);
}

void VNLabel::setText(const std::string& text, Color3 color) {
    for (TextNode* old : m_glyphs) old->removeFromParent();
    m_glyphs.clear();
    addText(text, color);
}

void VNLabel::addText(const std::string& text, Color3 color) {
    insertText(text, color, getLength());
}

void VNLabel::addTextWithLastColor(const std::string& text) {
    // On an empty label the index is -1, which yields the default colour.
    addText(text, getColorByTextIndex(getLength() - 1));
}

void VNLabel::insertText(const std::string& text, Color3 color, int index) {
    // An index out of range inserts at the nearer end.
    auto place = m_glyphs.begin() + std::clamp(index, 0, getLength());
    for (const std::string& unit : splitIntoUnits(text)) {
        auto* added = TextNode::create(unit, m_fontSize, m_fontName);
        if (unit == "\n") added->setSize({0, added->size().height / 2});  // as a text it has two empty lines
        added->setAnchor(anchors::BottomLeft);
        added->setColor(color);
        addChild(added);
        // Inserting can move the vector's storage, so the iterator is taken anew from the result;
        // the step past it keeps the units in order.
        place = m_glyphs.insert(place, added) + 1;
    }
    collectText();
    reloadView();
}

void VNLabel::replaceText(const std::string& text, int index) {
    for (const std::string& unit : splitIntoUnits(text)) {
        // Positions are not computed again, so a wider replacement does not push its neighbours.
        if (TextNode* replaced = glyph(index++)) replaced->setText(unit);
    }
    collectText();
}

std::string VNLabel::getStringValueByIndex(int index) const {
    return glyph(index) ? glyph(index)->text() : std::string();
}

VNLabel::Range VNLabel::getRangeByString(const std::string& text) const {
    // The search compares whole units, so the result counts in the same indices as the colour
    // methods. An empty text gives an empty match and thus (0, 0).
    const auto found = std::ranges::search(m_glyphs, splitIntoUnits(text), {}, [](auto& node) { return node->text(); });
    if (found.empty()) return {};
    return {static_cast<int>(found.begin() - m_glyphs.begin()), static_cast<int>(found.size())};
}

void VNLabel::setFitWidth(float width) {
    m_fitWidth = width;
    reloadView();
}

void VNLabel::setLineInset(float gap) {
    m_lineInset = gap;
    reloadView();
}

void VNLabel::setTextInset(float gap) {
    m_textInset = gap;
    reloadView();
}

void VNLabel::setFont(std::string name) {
    m_fontName = std::move(name);
    for (TextNode* each : m_glyphs) each->setFont(m_fontName);
    reloadView();
}

void VNLabel::setFontSize(float size) {
    m_fontSize = size;
    for (TextNode* each : m_glyphs) each->setFontSize(size);
}

void VNLabel::reloadView() {
    if (m_glyphs.empty()) return setSize({});

    const TextNode* first = m_glyphs.front();
    const TextNode* last = m_glyphs.back();
    // This overwrites the stored width, so a larger font later does not bring the old wrapping
    // back.
    if (m_fitWidth < first->size().width) m_fitWidth = 0;
    placeGlyphs();

    const float depth = -last->positionY();
    // A single line takes the width of its glyphs and ignores the fit width.
    if (depth <= 0) return setSize({last->positionX() + last->size().width, last->size().height});

    for (TextNode* each : m_glyphs) each->setPositionY(each->positionY() + depth);
    setSize({m_fitWidth, depth + first->size().height});
}

// The first line lies at y = 0 and the others below it.
void VNLabel::placeGlyphs() {
    Vec2 pen;
    bool afterLineFeed = false;
    for (std::size_t index = 0; index < m_glyphs.size(); ++index) {
        TextNode* each = m_glyphs[index];
        const Size extent = each->size();
        const bool overflows = m_fitWidth > 0 && pen.x + widthToFit(index) > m_fitWidth;
        if (overflows || afterLineFeed) pen = {0, pen.y - extent.height - m_lineInset};
        // The line feed itself stays at the end of its line, and the glyph after it opens the
        // next. Without a fit width it breaks nothing.
        afterLineFeed = m_fitWidth > 0 && each->text() == "\n";
        each->setPosition(pen);
        pen.x += extent.width + m_textInset;
    }
}

float VNLabel::widthToFit(std::size_t index) const {
    const auto isGap = [this](std::size_t at) { return m_glyphs[at]->text() == " " || m_glyphs[at]->text() == "\n"; };
    // The negative width cancels the overflow: at pen 100 of a fit width of 100 the sum is 0, so
    // the gap stays on this line.
    if (m_keepsWordsWhole && isGap(index)) return -m_fitWidth;  // a space may hang over the edge

    float width = m_glyphs[index]->size().width;
    // Only the first glyph of a word measures the rest of it. Glyphs inside a word count alone, so
    // a word longer than a line still breaks. Index 0 is already at a line's start and needs no
    // look ahead.
    if (!m_keepsWordsWhole || index == 0 || !isGap(index - 1)) return width;
    while (++index < m_glyphs.size() && !isGap(index)) width += m_textInset + m_glyphs[index]->size().width;
    return width;
}

void VNLabel::setColorForText(Color3 color, int from, int count) {
    // The sum is made in 64 bits, so a huge count cannot overflow. A negative start cuts the
    // range: from -2 with a count of 5 colours 0 to 2.
    const auto end = std::min<std::int64_t>(std::int64_t{from} + count, getLength());
    for (int index = std::max(from, 0); index < end; ++index) m_glyphs[index]->setColor(color);
}

void VNLabel::setColorWithJson(const Json::Value& ranges) {
    for (const json::Value& range : json::elements(ranges)) {
        // Only the low eight bits count, so 256 becomes 0.
        const auto channel = [&](const char* key) { return json::getInt(range, key) & 0xFF; };
        setColorForText({channel("r"), channel("g"), channel("b")}, json::getInt(range, "loc"),
                        json::getInt(range, "len"));
    }
}

Color3 VNLabel::getColorByTextIndex(int index) const {
    return glyph(index) ? glyph(index)->color() : kDefaultColor;
}

TextNode* VNLabel::glyph(int index) const {
    return index >= 0 && index < getLength() ? m_glyphs[index].get() : nullptr;
}

void VNLabel::collectText() {
    m_text.clear();
    for (const TextNode* each : m_glyphs) m_text += each->text();
}
