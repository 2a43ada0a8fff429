#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A bar that uncovers its picture as its percentage grows. At first it is empty and fills from the left.
class ProgressTimer : public Sprite {
public:
    static ProgressTimer* create(SpriteFrame* frame);

    float percentage() const { return m_percentage; }
    /// Held to 0..100.
    void setPercentage(float percentage);
    /// The point that the bar grows from, in fractions of its size.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// For each axis: 1 when the bar grows along it, 0 when it is always whole.
    void setChangeRate(Vec2 rate) { m_changeRate = rate; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float m_percentage = 0;
    Vec2 m_midpoint;
    Vec2 m_changeRate{1, 0};
};

}  // namespace engine
