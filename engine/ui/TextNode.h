#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/text/TextBlock.h"

namespace engine::ui {

/// Text as a plain node, anchored at its centre like a sprite. It is lighter than a Label, and no widget lookup or
/// touch finds it. Its size is known as soon as its text is set.
class TextNode : public Node {
public:
    static TextNode* create(const std::string& text = {}, float fontSize = TextStyle::DefaultFontSize,
                            std::string font = {});

    TextNode();

    const std::string& text() const { return m_block.text(); }
    void setText(const std::string& text);
    const TextStyle& style() const { return m_block.style(); }
    void setStyle(const TextStyle& style);
    void setFont(std::string name);
    void setFontSize(float size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    TextBlock m_block;
};

}  // namespace engine::ui
