#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its own colour and opacity, which therefore do not reach its children.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, Size size);

    explicit ColorLayer(Color4 color);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
