#include "toolkit/ShatteredSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/RenderTexture.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr int kMostColumns = 5;
constexpr int kMostRows = 7;
constexpr float kJitter = 0.45f;  // of a cell
constexpr float kRandomSteps = 10000;

using Grid = std::array<std::array<Vec2, kMostRows + 1>, kMostColumns + 1>;

// The outer points stay on the picture's edge.
Grid jitteredGrid(int columns, int rows, Size cell) {
    Grid grid;
    for (int i = 0; i <= columns; ++i) {
        for (int j = 0; j <= rows; ++j) {
            grid[i][j] = cell.pointAt({i, j});
            if (i == 0 || i == columns || j == 0 || j == rows) continue;
            grid[i][j] += {std::round(randf(0, kJitter * cell.width)), std::round(randf(0, kJitter * cell.height))};
        }
    }
    return grid;
}

Vec2 turnedAbout(Vec2 point, Vec2 center, float radians) {
    const auto [x, y] = point - center;
    return center + Vec2{x * std::cos(radians) - y * std::sin(radians), x * std::sin(radians) + y * std::cos(radians)};
}

}  // namespace

float randf(float base, float range) {
    const int steps = static_cast<int>(2 * range * kRandomSteps);
    return steps < 1 ? base : base - range + engine::random::below(steps) / kRandomSteps;
}

ShatteredSprite* ShatteredSprite::shatterWithSprite(Sprite* sprite, int columns, int rows, float speedRange,
                                                    float spinRange) {
    return engine::make<ShatteredSprite>(sprite, columns, rows, speedRange, spinRange);
}

ShatteredSprite::ShatteredSprite(Sprite* sprite, int columns, int rows, float speedRange, float spinRange) {
    if (sprite->size().isEmpty()) return;
    copyPicture(sprite);

    columns = std::clamp(columns, 1, kMostColumns);
    rows = std::clamp(rows, 1, kMostRows);
    const Size cell{size().width / columns, size().height / rows};
    const Grid grid = jitteredGrid(columns, rows, cell);

    const auto addShard = [&](const Triangle& corners, Vec2 center) {
        const Vec2 velocity{randf(0, speedRange), randf(0, speedRange)};
        m_shards.push_back({corners, corners, center, velocity, randf(0, spinRange)});
    };
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            addShard({grid[i][j], grid[i + 1][j], grid[i][j + 1]}, cell.pointAt({i + 0.3f, j + 0.3f}));
            addShard({grid[i + 1][j], grid[i + 1][j + 1], grid[i][j + 1]}, cell.pointAt({i + 0.7f, j + 0.7f}));
        }
    }
    scheduleUpdate();
}

void ShatteredSprite::copyPicture(Sprite* sprite) {
    const Vec2 position = sprite->position();
    auto* canvas = engine::RenderTexture::create(sprite->size());
    sprite->setPosition(sprite->size().pointAt(sprite->anchor()));
    canvas->render({sprite});
    sprite->setPosition(position);
    setTexture(canvas->texture());
}

void ShatteredSprite::update(float /*seconds*/) {
    for (Shard& shard : m_shards) {
        shard.center += shard.velocity;
        for (Vec2& corner : shard.corners) corner = turnedAbout(corner + shard.velocity, shard.center, shard.spin);
    }
}

void ShatteredSprite::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    std::vector<engine::Vertex> vertices;
    for (const Shard& shard : m_shards) {
        for (std::size_t i = 0; i < shard.corners.size(); ++i) {
            vertices.push_back({shard.corners[i], frame()->textureCoordinates(shard.source[i]), {}});
        }
    }
    renderer.drawTriangles(state, texture(), vertices, paint());
}
