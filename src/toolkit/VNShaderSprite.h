#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace vorn {

/// Recoloured copies of a sprite frame, with its size and its alpha. Making one reads pixels back from the GPU;
/// drawing it costs no more than any sprite.
class VNShaderSprite {
public:
    static engine::Sprite* createGraySprite(const std::string& frameName);
    static engine::Sprite* createWhiteSprite(const std::string& frameName);
    static engine::Sprite* createColorSprite(const std::string& frameName, engine::Color3 color);
    /// For a frame whose sheet may be gone.
    static engine::Sprite* createColorSprite(engine::SpriteFrame* frame, engine::Color3 color);
};

}  // namespace vorn
