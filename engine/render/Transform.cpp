/*
 * Builds matrices for moving, placing and turning in perspective, then combines, inverts and
 * measures with them. Products and inverses are worked out by glm and copied back bit for bit.
 * That rests on Transform being nine floats in the column order of glm::mat3, so its fields cannot
 * be reordered or added to.
 */
#include "engine/render/Transform.h"

#include <bit>
#include <cmath>
#include <glm/common.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <initializer_list>

namespace engine {
namespace {

// In design points; nearer makes a flip more dramatic.
constexpr float kViewerDistance = 900;
constexpr float kFarAway = 1e9f;

glm::mat3 toMatrix(const Transform& t) {
    return {t.a, t.b, t.wx, t.c, t.d, t.wy, t.tx, t.ty, t.w};
}

}  // namespace

Transform Transform::translation(Vec2 offset) {
    return {.tx = offset.x, .ty = offset.y};
}

// At 90 degrees and scale 1, (1, 0) goes to (0, -1), which is clockwise with y pointing up.
Transform Transform::placement(Vec2 position, float degrees, float scaleX, float scaleY) {
    if (degrees == 0) return {.a = scaleX, .d = scaleY, .tx = position.x, .ty = position.y};
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {.a = cos * scaleX,
            .b = -sin * scaleX,
            .c = sin * scaleY,
            .d = cos * scaleY,
            .tx = position.x,
            .ty = position.y};
}

// At 30 degrees, x = 180 is divided by 1 - 0.5 * 180 / 900 = 0.9, landing near 173 instead of 156.
Transform Transform::orbit(float degrees) {
    return {.a = std::cos(glm::radians(degrees)), .wx = -std::sin(glm::radians(degrees)) / kViewerDistance};
}

Transform Transform::operator*(const Transform& inner) const {
    return std::bit_cast<Transform>(toMatrix(*this) * toMatrix(inner));
}

Transform Transform::inverse() const {
    const glm::mat3 matrix = toMatrix(*this);
    // Zero, subnormal, infinite and NaN determinants are all turned away here, before glm divides
    // by them.
    if (!std::isnormal(glm::determinant(matrix))) return placement({kFarAway, kFarAway}, 0, 0, 0);
    return std::bit_cast<Transform>(glm::inverse(matrix));
}

Rect Transform::bounds(const Rect& rect) const {
    Vec2 low = apply(rect.origin);
    Vec2 high = low;
    for (const Vec2 corner : {Vec2{rect.maxX(), rect.minY()}, {rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()}}) {
        const Vec2 point = apply(corner);
        low = {glm::min(low.x, point.x), glm::min(low.y, point.y)};
        high = {glm::max(high.x, point.x), glm::max(high.y, point.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace engine
