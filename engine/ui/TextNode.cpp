/*
 * Keeps the node's size equal to that of its text block. A change of text or style goes through
 * setText() or setStyle(), which hand it to the block and then take over the block's new size.
 */
#include "engine/ui/TextNode.h"

namespace engine::ui {

TextNode* TextNode::create(const std::string& text, float fontSize, std::string font) {
    auto* node = make<TextNode>();
    node->setStyle({.font = std::move(font), .fontSize = fontSize});
    node->setText(text);
    return node;
}

TextNode::TextNode() {
    setAnchor(anchors::Center);
}

void TextNode::setText(const std::string& text) {
    m_block.setText(text);
    setSize(m_block.size());
}

void TextNode::setStyle(const TextStyle& style) {
    m_block.setStyle(style);
    setSize(m_block.size());
}

void TextNode::setFont(std::string name) {
    // Changes a copy, so that the whole style goes through setStyle() and the size follows.
    TextStyle changed = style();
    changed.font = std::move(name);
    setStyle(changed);
}

void TextNode::setFontSize(float size) {
    TextStyle changed = style();
    changed.fontSize = size;
    setStyle(changed);
}

void TextNode::draw(Renderer& renderer, const DrawState& state) {
    m_block.draw(renderer, state, {}, color());
}

}  // namespace engine::ui
