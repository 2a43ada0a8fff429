#pragma once

#include <optional>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A panel: a rectangle that holds widgets, with an optional background and clip.
/// Unlike other widgets it is anchored at its lower-left corner at first.
class Layout : public Widget {
public:
    static Layout* create(Size size = {});

    Layout();
    ~Layout() override;

    Color4 backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(Color4 color) { m_backgroundColor = color; }
    /// Fills the panel; with insets, as a nine-patch.
    void setBackgroundPicture(const std::string& name, std::optional<Insets> insets = {});

    /// On: the panel and its children show, and take touches, only inside the clip. That is the panel's rectangle
    /// unless another rectangle or a stencil is given; both are in the panel's own space.
    bool isClipping() const { return m_clipping; }
    void setClipping(bool clipping) { m_clipping = clipping; }
    Rect clipRect() const { return m_clipRect.value_or(localBounds()); }
    void setClipRect(std::optional<Rect> rect) { m_clipRect = rect; }
    /// Usually a DrawNode. A stencil cuts the drawing only, not the touches.
    Node* stencil() const { return m_stencil; }
    void setStencil(Node* stencil) { m_stencil = stencil; }
    /// On: the clip is a hole, and the drawing shows everywhere else.
    void setClipInverted(bool inverted) { m_clipInverted = inverted; }

    bool reachesChildrenAt(Vec2 world) const override;
    std::string_view typeName() const override { return "layout"; }
    Sprite* sprite() const override { return m_background; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawBranch(Renderer& renderer, const DrawState& own, const DrawState& forChildren) override;
    Widget* createBlank() const override { return create(); }
    void copyFrom(const Widget& source) override;

private:
    void pushClip(Renderer& renderer, const DrawState& state) const;

    Color4 m_backgroundColor = colors::Transparent;
    RefPtr<Picture> m_background;
    bool m_clipping = false;
    bool m_clipInverted = false;
    std::optional<Rect> m_clipRect;
    RefPtr<Node> m_stencil;
};

}  // namespace engine::ui
