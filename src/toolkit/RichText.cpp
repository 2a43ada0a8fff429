/*
 * Lays a list of elements out as nodes, either on one line or wrapped to a set width. Edits only
 * raise m_dirty; formatText does the work, called by setTextWithHtml or when an enabled widget is
 * next drawn. It first collects nodes in m_lines, then places them in m_container and takes the
 * resulting extent as the widget's size.
 */
#include "toolkit/RichText.h"

#include <algorithm>

#include "engine/ui/text/Utf8.h"

namespace ui {
namespace {

struct ColorTag {
    std::string_view name;
    Color3 color;
};

constexpr ColorTag kColorTags[] = {{"em", {203, 43, 164}}, {"ym", {255, 255, 0}}, {"om", {255, 192, 0}}};
constexpr int kHtmlElementTag = 1;
constexpr int kNodeZOrder = 1;
constexpr int kTagsPerLine = 10;

std::string openingTag(std::string_view name) {
    return "<" + std::string(name) + ">";
}

std::string closingTag(std::string_view name) {
    return "</" + std::string(name) + ">";
}

float heightOf(const std::vector<Node*>& line) {
    float height = 0;
    for (const Node* node : line) height = std::max(height, node->size().height);
    return height;
}

}  // namespace

RichText* RichText::create() {
    return engine::make<RichText>();
}

RichText::RichText() : m_container(Node::create()) {
    setOrigin(Origin::Corner);
    addChild(m_container);
}

void RichText::insertElement(RichElement* element, int index) {
    if (!element) return;
    // An index out of range is brought to the nearest end: -1 inserts at the front, and one past
    // the size appends.
    m_elements.insert(m_elements.begin() + std::clamp(index, 0, static_cast<int>(m_elements.size())), element);
    m_dirty = true;
}

void RichText::removeElement(int index) {
    if (index >= 0 && index < std::ssize(m_elements)) m_elements.erase(m_elements.begin() + index);
    m_dirty = true;
}

// For an element that is not in the list, the search gives the list's size as the index, which the
// bounds check in the other overload turns away.
void RichText::removeElement(const RichElement* element) {
    removeElement(
        static_cast<int>(std::ranges::find(m_elements, element, &RefPtr<RichElement>::get) - m_elements.begin()));
}

// Cuts the text into runs at the colour tags. In "a<em>b</em>c", "a" and "c" take the given colour
// and "b" the tag's; position goes 0, 1, 5, 6, 11, 12.
void RichText::setTextWithHtml(const std::string& text, const std::string& fontName, int fontSize, Color3 color) {
    int position = 0;
    const auto takeRun = [&](int end, Color3 runColor) {
        const std::string run = text.substr(position, end - position);
        if (!run.empty())
            pushBackElement(RichElementText::create(kHtmlElementTag, runColor, 255, run, fontName, fontSize));
        position = end;
    };

    std::string tag;
    for (int start; (start = find_first_of_with_tag(text, position, tag)) >= 0;) {
        takeRun(start, color);
        position += openingTag(tag).size();

        const int end = findFirstChild(text, closingTag(tag), position);
        // Without a closing tag, only the opening tag is dropped, and the text after it stays in
        // the given colour.
        if (end < 0) continue;

        takeRun(end, getColorByColorTag(tag));
        position += closingTag(tag).size();
    }
    takeRun(static_cast<int>(text.size()), color);
    formatText();
}

int RichText::findFirstChild(std::string_view text, std::string_view pattern, int from) {
    const std::size_t found = text.find(pattern, from);
    return found == text.npos ? -1 : static_cast<int>(found);
}

int RichText::find_first_of_with_tag(std::string_view text, int from, std::string& tagName) {
    int first = -1;
    for (const ColorTag& tag : kColorTags) {
        const int start = findFirstChild(text, openingTag(tag.name), from);
        // The earliest tag in the text wins, whatever the table's order: with "<om>" at 0 and
        // "<em>" at 9, em is found first and om then replaces it. When none is found, tagName is
        // left as it was.
        if (start < 0 || (first >= 0 && start > first)) continue;
        first = start;
        tagName = tag.name;
    }
    return first;
}

Color3 RichText::getColorByColorTag(std::string_view name) {
    const auto* tag = std::ranges::find(kColorTags, name, &ColorTag::name);
    return tag == std::end(kColorTags) ? engine::colors::Black : tag->color;
}

// Setting a size also turns wrapping on, with this width as the limit for each line.
void RichText::setSize(Size size) {
    Widget::setSize(size);
    m_customSize = size;
    m_oneLine = false;
    m_dirty = true;
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    if (std::exchange(m_oneLine, ignore) != ignore) m_dirty = true;
}

void RichText::formatText() {
    // The flag is cleared before the work, so calls on every draw cost nothing until something
    // changes again.
    if (!std::exchange(m_dirty, false)) return;

    m_container->removeAllChildren();
    m_text.clear();
    startLine();
    for (const RichElement* element : m_elements) {
        const auto* run = dynamic_cast<const RichElementText*>(element);
        if (run) m_text += run->text();

        if (m_oneLine) {
            m_lines.back().push_back(element->tinted(element->makeNode()));
        } else if (run) {
            flowText(*run);
        } else {
            flowNode(element->makeNode());
        }
    }

    // In one-line mode startLine() has run just once, so the front line holds every node.
    const Size extent = m_oneLine ? placeLine(m_lines.front(), 0, 0) : placeLines();
    m_lines.clear();
    m_container->setSize(extent);
    // The base method is called on purpose: this class's own setSize would replace the wrapping
    // width, leave one-line mode and mark the layout dirty again.
    Widget::setSize(extent);
}

void RichText::visit(engine::Renderer& renderer, const engine::DrawState& parentState) {
    if (isEnabled()) formatText();
    Widget::visit(renderer, parentState);
}

// Must run before anything is added, since the flow methods write to m_lines.back() and count down
// m_leftSpace.
void RichText::startLine() {
    m_leftSpace = m_customSize.width;
    m_lines.emplace_back();
}

// A run that does not fit is cut by the share of its width that overflows, which is an estimate and not a measure.
void RichText::flowText(const RichElementText& element) {
    const auto labelOf = [&](std::u32string_view part) { return element.makeLabel(engine::ui::encodeUtf8(part)); };
    const std::u32string characters = engine::ui::decodeUtf8(element.text());

    // Both a line break and a cut reach startLine() through the loop's step. A run that fits
    // returns instead, leaving its line open for the next element.
    for (std::u32string_view rest = characters; !rest.empty(); startLine()) {
        if (rest.front() == U'\n') {
            rest.remove_prefix(1);
            continue;
        }

        Node* whole = labelOf(rest);
        const float width = whole->size().width;
        if (width <= m_leftSpace) {
            m_leftSpace -= width;
            m_lines.back().push_back(element.tinted(whole));
            return;
        }

        // With 50 left and 20 characters measuring 200, the share is 0.25, so 5 characters stay
        // and 15 go on to the next line. With no space left the share is 0, and a line that
        // already has something takes no more.
        const float share = m_leftSpace > 0 ? m_leftSpace / width : 0;
        auto keep = static_cast<std::size_t>(rest.size() * share);
        if (keep == 0 && m_lines.back().empty()) keep = 1;  // or a narrow line would never take anything
        if (keep > 0) m_lines.back().push_back(element.tinted(labelOf(rest.substr(0, keep))));
        rest.remove_prefix(keep);
    }
}

// A node is never cut. One wider than a full line leaves m_leftSpace negative, which sends
// whatever follows to a new line.
void RichText::flowNode(Node* node) {
    if (node->size().width > m_leftSpace) startLine();
    m_leftSpace -= node->size().width;
    m_lines.back().push_back(node);
}

// Sets nodes side by side with their bottoms at y and returns the total width and the tallest
// height: widths 30 and 50 go to x 0 and 30 and give 80.
Size RichText::placeLine(const Line& line, float y, int firstTag) {
    float x = 0;
    for (Node* node : line) {
        node->setAnchor(anchors::BottomLeft);
        node->setPosition({x, y});
        m_container->addChild(node, kNodeZOrder, firstTag++);
        x += node->size().width;
    }
    return {x, heightOf(line)};
}

// The lines hang from the top of the widget. The gaps between them do not count toward its height.
Size RichText::placeLines() {
    // The height passed to setSize is replaced by the sum of the lines' heights; the width stays,
    // as the next layout wraps to it.
    m_customSize.height = 0;
    for (const Line& line : m_lines) m_customSize.height += heightOf(line);

    float y = m_customSize.height;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // y is a line's bottom edge, so its height comes off before it is placed. Two lines of
        // height 20 with no gap start from 40 and land at 20 and 0.
        y -= heightOf(m_lines[i]) + m_verticalSpace;
        placeLine(m_lines[i], y, static_cast<int>(i) * kTagsPerLine);
    }
    return m_customSize;
}

}  // namespace ui
