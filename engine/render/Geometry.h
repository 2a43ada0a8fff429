/*
 * Describes points, sizes and rectangles as plain float values. A rectangle keeps its lower left
 * corner and its size, and the far edges are worked out from these on request. Sizes turn
 * fractions into points, and the anchors at the end are such fractions.
 */
#pragma once

namespace engine {

/// A point or an offset in design points. x runs to the right and y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, so that {column * 80, 0.5 * height} needs no casts.
    template <class X, class Y>
    requires requires(X a, Y b) { static_cast<float>(a * b); }
    // The cast is explicit, so doubles and ints pass through braces, where a narrowing conversion
    // would not compile. The constraint keeps out types that do not multiply into a number.
    constexpr Vec2(X px, Y py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares the floats exactly, with no tolerance: results of different sums may differ in the
    // last bits.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires requires(W a, H b) { static_cast<float>(a * b); }
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    // A negative width or height counts as empty too, so callers need not normalise a size first.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    /// The point that lies the given fractions of the way across and up.
    constexpr Vec2 pointAt(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    // Four loose numbers of any mix; the Vec2 and Size constructors do the casts.
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool isEmpty() const { return size.isEmpty(); }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        // A point on the edge that two neighbours share is inside both. A rectangle of no size
        // still contains its origin.
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        // Rectangles that merely touch do intersect here, although their intersection() is empty:
        // 0..10 and 10..20 meet at 10 with a width of 0.
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// Empty when the two do not overlap.
    Rect intersection(const Rect& other) const;
};

/// The usual anchor points.
namespace anchors {
// Fractions of a size, for pointAt(): TopRight of a 200 by 100 size is the point 200, 100.
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5};
inline constexpr Vec2 Center{0.5, 0.5};
inline constexpr Vec2 Right{1, 0.5};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5, 1};
inline constexpr Vec2 TopRight{1, 1};
}  // namespace anchors

}  // namespace engine
