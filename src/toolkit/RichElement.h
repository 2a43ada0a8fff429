#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace ui {

/// One piece of a RichText.
class RichElement : public engine::Object {
public:
    RichElement(int tag, engine::Color3 color, int opacity) : m_tag(tag), m_color(color), m_opacity(opacity) {}

    int tag() const { return m_tag; }
    /// The piece as a node, not yet in its colour.
    virtual engine::Node* makeNode() const = 0;
    /// Gives the node this piece's colour and opacity, and hands it back.
    engine::Node* tinted(engine::Node* node) const;

private:
    int m_tag;
    engine::Color3 m_color;
    int m_opacity;
};

class RichElementText : public RichElement {
public:
    static RichElementText* create(int tag, engine::Color3 color, int opacity, std::string text, std::string fontName,
                                   float fontSize);
    using RichElement::RichElement;

    const std::string& text() const { return m_text; }
    engine::Node* makeNode() const override { return makeLabel(m_text); }
    /// Part of the text, in this piece's font.
    engine::Node* makeLabel(const std::string& part) const;

private:
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
};

class RichElementImage : public RichElement {
public:
    static RichElementImage* create(int tag, engine::Color3 color, int opacity, std::string filePath);
    using RichElement::RichElement;

    engine::Node* makeNode() const override;

private:
    std::string m_filePath;
};

class RichElementCustomNode : public RichElement {
public:
    static RichElementCustomNode* create(int tag, engine::Color3 color, int opacity, engine::Node* node);
    using RichElement::RichElement;

    engine::Node* makeNode() const override { return m_node; }

private:
    engine::RefPtr<engine::Node> m_node;
};

}  // namespace ui
