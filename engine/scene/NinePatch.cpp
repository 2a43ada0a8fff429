/*
 * Builds sprites from a file or a frame and has the renderer stretch the frame over the node's
 * local bounds.
 */
#include "engine/scene/NinePatch.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// One body serves both a frame name and a frame pointer.
NinePatch* showing(const auto& frame) {
    auto* patch = make<NinePatch>();
    patch->setFrame(frame);
    return patch;
}

}  // namespace

NinePatch* NinePatch::create(const std::string& file) {
    auto* patch = make<NinePatch>();
    patch->setFile(file);
    return patch;
}

NinePatch* NinePatch::createWithFrame(const std::string& frameName) {
    return showing(frameName);
}

NinePatch* NinePatch::createWithFrame(SpriteFrame* frame) {
    return showing(frame);
}

void NinePatch::draw(Renderer& renderer, const DrawState& state) {
    // Draws nothing until a frame is set.
    if (frame()) renderer.drawNinePatch(state, *frame(), m_center, localBounds(), paint());
}

}  // namespace engine
