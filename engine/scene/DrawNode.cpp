/*
 * Cuts each shape into triangles as it is added and keeps them in one list, which draw() hands to
 * the renderer until clear() empties it. Rectangles and lines go through drawPolygon() as outlines
 * of four corners. It makes the outline anticlockwise, then cuts off one corner at a time, as
 * findEar() picks them.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Positive when a, b, c run anticlockwise.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool isClockwise(const std::vector<Vec2>& outline) {
    float area = 0;
    // Triangles fanned from the first point add up to twice the signed area; the parts outside a
    // concave outline cancel out.
    for (std::size_t i = 2; i < outline.size(); ++i) area += turn(outline[0], outline[i - 1], outline[i]);
    return area < 0;
}

std::array<Vec2, 3> cornerAt(const std::vector<Vec2>& outline, std::size_t index) {
    const std::size_t count = outline.size();
    // Adding count first keeps index 0 from wrapping below zero: with four points, the one before
    // it is 3.
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

// A corner of an anticlockwise outline that can be cut off without cutting through the rest.
std::size_t findEar(const std::vector<Vec2>& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto corner = cornerAt(outline, i);
        const auto isInTheWay = [&corner](Vec2 point) {
            const auto& [a, b, c] = corner;
            if (point == a || point == b || point == c) return false;
            return turn(a, b, point) >= 0 && turn(b, c, point) >= 0 && turn(c, a, point) >= 0;
        };
        const float bend = turn(corner[0], corner[1], corner[2]);
        // A straight corner covers no area, so it can go at once.
        if (bend == 0 || (bend > 0 && std::ranges::none_of(outline, isInTheWay))) return i;
    }
    return 0;
}

}  // namespace

DrawNode* DrawNode::create() {
    return make<DrawNode>();
}

DrawNode::DrawNode() = default;
DrawNode::~DrawNode() = default;

void DrawNode::drawPolygon(const std::vector<Vec2>& corners, Color4 fill) {
    auto outline = corners;
    if (isClockwise(outline)) std::ranges::reverse(outline);
    // Each pass adds three vertices and removes one point, so a square gives two triangles. Fewer
    // than three points add nothing.
    while (outline.size() >= 3) {
        const std::size_t ear = findEar(outline);
        for (const Vec2 point : cornerAt(outline, ear)) m_triangles.push_back({point, {}, fill});
        outline.erase(outline.begin() + ear);
    }
}

void DrawNode::drawRect(const Rect& rect, Color4 fill) {
    drawPolygon({rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}},
                fill);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color4 color) {
    // Equal ends give no direction, and the next line would divide by zero.
    if (from == to) return;
    const Vec2 along = (to - from) / from.distanceTo(to);
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2);
    drawPolygon({from - side, to - side, to + side, from + side}, color);
}

void DrawNode::clear() {
    m_triangles.clear();
}

bool DrawNode::isEmpty() const {
    return m_triangles.empty();
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawTriangles(state, nullptr, m_triangles);
}

}  // namespace engine
