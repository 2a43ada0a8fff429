#pragma once

#include "engine/core/Object.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

/// One picture within a texture, which it keeps alive.
class SpriteFrame : public Object {
public:
    /// Both give null for a null texture. `region` is in pixels from the texture's top-left corner.
    static SpriteFrame* create(Texture* texture);
    static SpriteFrame* create(Texture* texture, const Rect& region);

    /// For a picture whose transparent border was cut off: `region` fills `content` of a picture of `size`.
    SpriteFrame(Texture* texture, const Rect& region, Size size, const Rect& content);

    Texture* texture() const { return m_texture.get(); }
    const Rect& region() const { return m_region; }
    /// The picture's size in design points, border included.
    Size size() const { return m_size; }
    const Rect& content() const { return m_content; }

    /// The part that a nine-patch stretches, from the top-left corner: the middle third unless the sheet says
    /// otherwise.
    const Rect& centerRect() const { return m_center; }
    void setCenterRect(const Rect& center) { m_center = center; }

    /// The texture coordinates of a point of the picture, measured from its lower-left corner.
    Vec2 textureCoordinates(Vec2 point) const;

private:
    RefPtr<Texture> m_texture;
    Rect m_region;
    Size m_size;
    Rect m_content;
    Rect m_center;
};

}  // namespace engine
