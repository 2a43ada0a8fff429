/*
 * Keeps the fill as the node's own colour and opacity, and draws it as one rectangle over the
 * local bounds.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color4 color) {
    return make<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    auto* layer = create(color);
    layer->setSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color4 color) {
    setColor(color.rgb());
    setOpacity(color.a);
    setTintsChildren(false);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    // White, because the colour comes in through the state's tint.
    if (state.tint.a > 0) renderer.drawRect(state, localBounds(), colors::White);
}

}  // namespace engine
