#pragma once

#include "engine/io/Image.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that shows what was last rendered into it. The pixels are kept in memory, so they outlive the GL context.
class RenderTexture : public Sprite {
public:
    static RenderTexture* create(Size size);

    explicit RenderTexture(Size size);

    /// Clears, then draws the nodes in order; their positions count from the lower-left corner.
    void render(const std::vector<Node*>& nodes, Color4 clearColor = colors::Transparent);
    const Image& image() const;
};

}  // namespace engine
