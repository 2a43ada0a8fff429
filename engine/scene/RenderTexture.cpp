/*
 * Draws nodes into an image and pastes it over the texture that the sprite shows, so the size of
 * each drawing is read back from that texture's image.
 */
#include "engine/scene/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Rounds up so that no part of a point is cut off, and never gives less than 1: 10.2 becomes 11,
// and 0 becomes 1.
int wholePixels(float points) {
    return std::max(1, static_cast<int>(std::ceil(points)));
}

}  // namespace

RenderTexture* RenderTexture::create(Size size) {
    return make<RenderTexture>(size);
}

RenderTexture::RenderTexture(Size size) {
    setTexture(Texture::create(Image(wholePixels(size.width), wholePixels(size.height))));
}

void RenderTexture::render(const std::vector<Node*>& nodes, Color4 clearColor) {
    Renderer& renderer = Director::instance().renderer();
    const auto drawNodes = [&] {
        for (Node* node : nodes) {
            if (node) node->visit(renderer, {});
        }
    };
    texture()->paste(0, 0, renderer.drawToImage(image().width(), image().height(), clearColor, drawNodes));
}

const Image& RenderTexture::image() const {
    return texture()->image();
}

}  // namespace engine
