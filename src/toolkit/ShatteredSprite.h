#pragma once

#include <array>

#include "engine/scene/Sprite.h"

/// Uniform in [base - range, base + range), in steps of 0.0001.
float randf(float base, float range);

/// A copy of a sprite broken into triangles that drift apart and spin.
class ShatteredSprite : public engine::Sprite {
public:
    /// Two triangles for each cell of a grid of at most 5 by 7. The ranges are in points and radians a frame.
    static ShatteredSprite* shatterWithSprite(engine::Sprite* sprite, int columns, int rows, float speedRange,
                                              float spinRange);

    ShatteredSprite(engine::Sprite* sprite, int columns, int rows, float speedRange, float spinRange);

    int triangleCount() const { return static_cast<int>(m_shards.size()); }

protected:
    void update(float seconds) override;
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    using Triangle = std::array<engine::Vec2, 3>;

    struct Shard {
        Triangle source;  // where it was cut from
        Triangle corners;
        engine::Vec2 center;
        engine::Vec2 velocity;
        float spin = 0;
    };

    void copyPicture(engine::Sprite* sprite);

    std::vector<Shard> m_shards;
};
