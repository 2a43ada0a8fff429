/*
 * Makes the nodes for the pieces of a rich text: labels, pictures and ready-made nodes. Each
 * create passes the shared tag, colour and opacity to the constructor and then fills in what its
 * own kind needs.
 */
#include "toolkit/RichElement.h"

#include "toolkit/Ui.h"

namespace ui {

// Changes the node in place and returns the same pointer, so the call can wrap makeNode() or
// makeLabel().
Node* RichElement::tinted(Node* node) const {
    node->setColor(m_color);
    node->setOpacity(m_opacity);
    return node;
}

RichElementText* RichElementText::create(int tag, Color3 color, int opacity, std::string text, std::string fontName,
                                         float fontSize) {
    auto* element = engine::make<RichElementText>(tag, color, opacity);
    element->m_text = std::move(text);
    element->m_fontName = std::move(fontName);
    element->m_fontSize = fontSize;
    return element;
}

Node* RichElementText::makeLabel(const std::string& part) const {
    return TextNode::create(part, m_fontSize, m_fontName);
}

RichElementImage* RichElementImage::create(int tag, Color3 color, int opacity, std::string filePath) {
    auto* element = engine::make<RichElementImage>(tag, color, opacity);
    element->m_filePath = std::move(filePath);
    return element;
}

Node* RichElementImage::makeNode() const {
    return Sprite::create(m_filePath);
}

RichElementCustomNode* RichElementCustomNode::create(int tag, Color3 color, int opacity, Node* node) {
    auto* element = engine::make<RichElementCustomNode>(tag, color, opacity);
    // An empty node stands in for null, so makeNode() has something to return and the layout can
    // measure it without a check.
    element->m_node = node ? node : Node::create();
    return element;
}

}  // namespace ui
