/*
 * Works out lengths of offsets and overlaps of rectangles.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Without the clamp, rectangles that lie apart would give a negative size.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

}  // namespace engine
