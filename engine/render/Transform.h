#pragma once

#include "engine/render/Geometry.h"

namespace engine {

/// A mapping of the plane: a 3 by 3 matrix, stored by columns. The last row is (0, 0, 1) except under perspective.
struct Transform {
    float a = 1, b = 0, wx = 0;
    float c = 0, d = 1, wy = 0;
    float tx = 0, ty = 0, w = 1;

    static Transform translation(Vec2 offset);
    /// Scales, then turns clockwise, then moves.
    static Transform placement(Vec2 position, float degrees, float scaleX, float scaleY);
    /// The plane as seen, in perspective, by a viewer who has walked round its vertical axis.
    static Transform orbit(float degrees);

    /// (outer * inner) applies inner first.
    Transform operator*(const Transform& inner) const;
    /// A flattened mapping has no inverse: the result then sends every point far away, so that nothing is hit.
    Transform inverse() const;

    Vec2 apply(Vec2 p) const {
        return Vec2{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty} / (wx * p.x + wy * p.y + w);
    }
    /// The upright box round the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    bool keepsAxes() const { return b == 0 && c == 0 && wx == 0 && wy == 0; }
};

}  // namespace engine
