#pragma once

#include "toolkit/RichElement.h"
#include "toolkit/Ui.h"

namespace ui {

/// Runs of text, pictures and nodes set in lines. Once it is given a size it wraps at that width, inside words if need
/// be, and takes the height of its lines; until then it is one line.
class RichText : public Widget {
public:
    static RichText* create();

    RichText();

    void pushBackElement(RichElement* element) { insertElement(element, static_cast<int>(m_elements.size())); }
    void insertElement(RichElement* element, int index);
    void removeElement(int index);
    void removeElement(const RichElement* element);
    /// Appends a text in which <em>, <ym> and <om> pairs colour what they enclose, and lays it out. Tags do not nest.
    void setTextWithHtml(const std::string& text, const std::string& fontName, int fontSize, Color3 color);
    /// Black for an unknown name.
    static Color3 getColorByColorTag(std::string_view name);
    /// Where `pattern`, or any opening tag, first occurs at or after `from`; -1 when it does not.
    static int findFirstChild(std::string_view text, std::string_view pattern, int from);
    static int find_first_of_with_tag(std::string_view text, int from, std::string& tagName);

    void setSize(Size size) override;
    /// On: one line, as wide as it needs.
    void ignoreContentAdaptWithSize(bool ignore);
    void setVerticalSpace(float space) { m_verticalSpace = space; }
    /// Lays the elements out if they have changed. Drawing does this too.
    void formatText();

    /// What holds the laid-out nodes.
    Node* container() const { return m_container; }
    Size getVirtualRendererSize() const { return m_container->size(); }
    const char* getDescription() const { return "RichText"; }
    const std::string& text() const override { return m_text; }
    std::string_view typeName() const override { return "richText"; }

    void visit(engine::Renderer& renderer, const engine::DrawState& parentState) override;

private:
    using Line = std::vector<Node*>;

    void startLine();
    void flowText(const RichElementText& element);
    void flowNode(Node* node);
    Size placeLine(const Line& line, float y, int firstTag);
    Size placeLines();

    std::vector<RefPtr<RichElement>> m_elements;
    RefPtr<Node> m_container;
    std::string m_text;
    Size m_customSize;
    float m_verticalSpace = 0;
    bool m_oneLine = true;
    bool m_dirty = true;

    // Only while laying out.
    std::vector<Line> m_lines;
    float m_leftSpace = 0;
};

}  // namespace ui
