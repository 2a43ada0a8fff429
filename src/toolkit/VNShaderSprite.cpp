/*
 * Makes recoloured sprites by drawing the original once into a render texture, reading the image
 * back and replacing each pixel's colour while keeping its alpha. The public functions differ only
 * in how they name the frame and in the colour function that they pass to recolored.
 */
#include "toolkit/VNShaderSprite.h"

#include "engine/render/Texture.h"
#include "engine/scene/RenderTexture.h"

using engine::Color3;
using engine::Color4;
using engine::Sprite;

namespace vorn {
namespace {

template <class Recolor>
Sprite* recolored(Sprite* original, Recolor recolor) {
    // With no area there are no pixels to recolour, so the original itself is returned.
    if (original->size().isEmpty()) return original;

    auto* canvas = engine::RenderTexture::create(original->size());
    original->setPosition(original->size().center());
    canvas->render({original}, {engine::colors::White, 0});

    engine::Image image = canvas->image();
    for (Color4& pixel : image.pixels()) pixel = {recolor(pixel.rgb()), pixel.a};
    return Sprite::createWithTexture(engine::Texture::create(std::move(image)));
}

}  // namespace

Sprite* VNShaderSprite::createGraySprite(const std::string& frameName) {
    return recolored(Sprite::createWithFrame(frameName), [](Color3 color) {
        // The weights add up to 1, which keeps the result within the channel's range: 100, 200, 50
        // gives 30 + 118 + 5.5, cut to 153.
        const int gray = static_cast<int>(0.3 * color.r + 0.59 * color.g + 0.11 * color.b);
        return Color3{gray, gray, gray};
    });
}

Sprite* VNShaderSprite::createWhiteSprite(const std::string& frameName) {
    return createColorSprite(frameName, engine::colors::White);
}

Sprite* VNShaderSprite::createColorSprite(const std::string& frameName, Color3 color) {
    return recolored(Sprite::createWithFrame(frameName), [color](Color3) { return color; });
}

Sprite* VNShaderSprite::createColorSprite(engine::SpriteFrame* frame, Color3 color) {
    return recolored(Sprite::createWithFrame(frame), [color](Color3) { return color; });
}

}  // namespace vorn
