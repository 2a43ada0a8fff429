#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace engine {

class ShaderProgram;
class SpriteFrame;
class Texture;
struct Paint;

/// A picture, anchored at its centre. It takes its frame's size, and stretches when given another.
/// A missing file or frame is logged and leaves the sprite empty: no factory returns null.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithFrame(const std::string& frameName);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);

    Sprite();
    ~Sprite() override;

    SpriteFrame* frame() const { return m_frame.get(); }
    void setFrame(SpriteFrame* frame);
    void setFrame(const std::string& frameName);
    void setFile(const std::string& file);
    Texture* texture() const;
    void setTexture(Texture* texture);
    /// Shows `region` of the present texture, in pixels from its top-left corner.
    void setTextureRegion(const Rect& region);

    /// Flipping mirrors the picture but not the children.
    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }
    void setFlippedX(bool flipped) { m_flipX = flipped; }
    void setFlippedY(bool flipped) { m_flipY = flipped; }

    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }
    /// Never null; setting null brings back the standard program.
    ShaderProgram* program() const;
    void setProgram(ShaderProgram* program);

protected:
    Paint paint() const;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<SpriteFrame> m_frame;
    RefPtr<ShaderProgram> m_program;
    Blend m_blend;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine
