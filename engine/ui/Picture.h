#pragma once

#include <optional>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine::ui {

/// The border of a nine-patch, which keeps its size. All zero means a third of the picture on each side.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// The frame of that name or, failing that, the image file. Null for an empty name, and with a warning when missing.
SpriteFrame* findPicture(const std::string& name);

/// A widget's own sprite. It is no part of the tree: the widget says where it is drawn.
class Picture : public Sprite {
public:
    /// With insets it is drawn as a nine-patch.
    const std::optional<Insets>& insets() const { return m_insets; }
    void setInsets(std::optional<Insets> insets) { m_insets = insets; }

    void copyFrom(const Picture& source);

    void drawIn(Renderer& renderer, const DrawState& state, const Rect& box) const;
    /// Another frame, drawn in this picture's manner; with another program too, when one is given.
    void drawIn(Renderer& renderer, const DrawState& state, const Rect& box, const SpriteFrame* frame,
                ShaderProgram* program = nullptr) const;
    /// Only the stretch between two fractions of the width.
    void drawSpanIn(Renderer& renderer, const DrawState& state, const Rect& box, float from, float to) const;

private:
    DrawState tinted(const DrawState& state) const;

    std::optional<Insets> m_insets;
};

}  // namespace engine::ui
