/*
 * Describes a picture's place in a texture and turns points of the picture into texture
 * coordinates.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, {{}, texture->size()}) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& region) {
    return texture ? make<SpriteFrame>(texture, region, region.size, Rect{{}, region.size}) : nullptr;
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& region, Size size, const Rect& content)
    : m_texture(texture),
      m_region(region),
      m_size(size),
      m_content(content),
      m_center(size.width / 3, size.height / 3, size.width / 3, size.height / 3) {}

Vec2 SpriteFrame::textureCoordinates(Vec2 point) const {
    // Points count upwards and pixels downwards, hence maxY() - y. With content 20 by 40 at the
    // origin and a region of that size at (100, 50), point (5, 30) is pixel (105, 60).
    const Vec2 pixel = m_region.origin + m_region.size.pointAt({(point.x - m_content.minX()) / m_content.size.width,
                                                                (m_content.maxY() - point.y) / m_content.size.height});
    return {pixel.x / m_texture->size().width, pixel.y / m_texture->size().height};
}

}  // namespace engine
