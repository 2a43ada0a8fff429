/*
 * Finds pictures by name and draws a widget's own sprite into whatever box the widget passes. The
 * box gives the place and size, while tinted() multiplies the sprite's colour and opacity into the
 * state it is handed. Insets switch the drawing from stretching the whole frame to a nine-patch.
 * Without a frame, or while the sprite is hidden, nothing is drawn.
 */
#include "engine/ui/Picture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/FrameCache.h"
#include "engine/io/TextureCache.h"
#include "engine/render/Renderer.h"

namespace engine::ui {
namespace {

// The part of the picture between the borders. It stays at least 1 wide and high when the insets
// overlap: 30 wide with 20 left and 15 right gives 1, not -5.
Rect centerOf(Size picture, const Insets& insets) {
    if (insets == Insets{}) return {};
    return {insets.left, insets.top, std::max(picture.width - insets.left - insets.right, 1.0F),
            std::max(picture.height - insets.top - insets.bottom, 1.0F)};
}

}  // namespace

SpriteFrame* findPicture(const std::string& name) {
    if (name.empty()) return nullptr;
    if (SpriteFrame* frame = FrameCache::instance().find(name)) return frame;
    if (files::exists(name)) return SpriteFrame::create(TextureCache::instance().load(name));
    log::warn("The picture \"{}\" is neither in a loaded sheet nor a file", name);
    return nullptr;
}

void Picture::copyFrom(const Picture& source) {
    setFrame(source.frame());
    setFlippedX(source.isFlippedX());
    setFlippedY(source.isFlippedY());
    setBlend(source.blend());
    setProgram(source.program());
    m_insets = source.m_insets;
}

void Picture::drawIn(Renderer& renderer, const DrawState& state, const Rect& box) const {
    drawIn(renderer, state, box, frame());
}

void Picture::drawIn(Renderer& renderer, const DrawState& state, const Rect& box, const SpriteFrame* frame,
                     ShaderProgram* program) const {
    if (!frame || !isVisible()) return;
    Paint manner = paint();
    if (program) manner.program = program;
    if (m_insets) {
        renderer.drawNinePatch(tinted(state), *frame, centerOf(frame->size(), *m_insets), box, manner);
    } else {
        renderer.drawFrame(tinted(state), *frame, box, manner);
    }
}

void Picture::drawSpanIn(Renderer& renderer, const DrawState& state, const Rect& box, float from, float to) const {
    if (!frame() || !isVisible() || to <= from) return;
    const auto span = [&](const Rect& whole) {
        return Rect{whole.minX() + whole.size.width * from, whole.minY(), whole.size.width * (to - from),
                    whole.size.height};
    };

    // A nine-patch keeps its far end by shrinking; a plain picture is cut.
    if (m_insets) return drawIn(renderer, state, span(box));
    // The same fractions cut both the frame and the box, so the scale stays that of the whole
    // picture. From 0.25 to 0.75, a frame 80 wide gives its 20 to 60, and a box 200 wide is filled
    // from 50 to 150.
    renderer.drawFramePart(tinted(state), *frame(), span({{}, frame()->size()}), span(box), paint());
}

DrawState Picture::tinted(const DrawState& state) const {
    return {state.transform, state.tint * Color4(color(), opacity())};
}

}  // namespace engine::ui
