#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose corners keep their size while its middle stretches to setSize().
class NinePatch : public Sprite {
public:
    static NinePatch* create(const std::string& file);
    static NinePatch* createWithFrame(const std::string& frameName);
    static NinePatch* createWithFrame(SpriteFrame* frame);

    /// The part that stretches, from the frame's top-left corner; empty means the frame's own.
    const Rect& centerRect() const { return m_center; }
    void setCenterRect(const Rect& center) { m_center = center; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect m_center;
};

}  // namespace engine
