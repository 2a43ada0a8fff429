/*
 * Draws a panel's background and wraps the drawing of its branch in a clip when clipping is on.
 * The clip is a rectangle or a stencil, and either can be inverted; touches are limited by the
 * plain rectangle alone.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"

namespace engine::ui {

Layout* Layout::create(Size size) {
    auto* layout = make<Layout>();
    layout->setSize(size);
    return layout;
}

Layout::Layout() {
    setAnchor(anchors::BottomLeft);
}

Layout::~Layout() = default;

void Layout::setBackgroundPicture(const std::string& name, std::optional<Insets> insets) {
    // Made on first use, so sprite() is null for a panel that never had a picture.
    if (!m_background) m_background = makeRef<Picture>();
    m_background->setFrame(findPicture(name));
    m_background->setInsets(insets);
}

bool Layout::reachesChildrenAt(Vec2 world) const {
    return !m_clipping || m_stencil || m_clipInverted || clipRect().contains(toLocal(world));
}

void Layout::draw(Renderer& renderer, const DrawState& state) {
    if (m_backgroundColor.a > 0) renderer.drawRect(state, localBounds(), m_backgroundColor);
    // Drawn after the colour, which shows through where the picture is transparent.
    if (m_background) m_background->drawIn(renderer, state, localBounds());
}

void Layout::drawBranch(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    if (m_clipping) pushClip(renderer, own);
    Widget::drawBranch(renderer, own, forChildren);
    // Each push needs its pop, or the clip would go on cutting whatever is drawn next.
    if (m_clipping) renderer.popClip();
}

void Layout::pushClip(Renderer& renderer, const DrawState& state) const {
    // Keeps the place but drops the panel's tint, so fading the panel does not alter the clip's
    // shape.
    const DrawState opaque{state.transform, {}};
    if (m_stencil) {
        renderer.pushClip([&] { m_stencil->visit(renderer, opaque); }, m_clipInverted);
    } else if (m_clipInverted) {
        renderer.pushClip([&] { renderer.drawRect(opaque, clipRect(), {}); }, true);
    } else {
        renderer.pushClip(opaque, clipRect());
    }
}

void Layout::copyFrom(const Widget& source) {
    Widget::copyFrom(source);
    const auto& layout = static_cast<const Layout&>(source);
    m_backgroundColor = layout.m_backgroundColor;
    if (layout.m_background) {
        // A picture of its own, so that a later change to one panel's background leaves the
        // other's alone.
        m_background = makeRef<Picture>();
        m_background->copyFrom(*layout.m_background);
    }
    m_clipping = layout.m_clipping;
    m_clipInverted = layout.m_clipInverted;
    m_clipRect = layout.m_clipRect;
    // The stencil, in contrast, is shared: changing the node affects both panels.
    m_stencil = layout.m_stencil;
}

}  // namespace engine::ui
