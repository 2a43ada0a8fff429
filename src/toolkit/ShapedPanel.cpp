#include "toolkit/ShapedPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorn {
namespace {

constexpr float kRadiusUntilSized = 25;
constexpr std::size_t kCircleCorners = 30;
constexpr std::size_t kHexagonCorners = 6;
constexpr std::size_t kMostCorners = 50;
constexpr Vec2 kUnsizedHexagonCenter{25, 25};

template <class T>
std::vector<T> firstOf(const std::vector<T>& all, std::size_t count) {
    return {all.begin(), all.begin() + std::min(count, all.size())};
}

}  // namespace

ShapedPanel::ShapedPanel() : m_shape(engine::DrawNode::create()), m_radius(kRadiusUntilSized) {
    setStencil(m_shape);
}

void ShapedPanel::setSize(Size size) {
    Layout::setSize(size);
    m_radius = std::min(size.width, size.height) / 2;
    rebuildShape();
}

void ShapedPanel::rebuildShape() {
    const std::vector<Vec2> outline = corners();
    if (outline.size() < 3) return;

    m_shape->clear();
    m_shape->drawPolygon(outline, engine::colors::Green);
}

// Clockwise from just right of the top, half a step round from where a sized shape starts.
void ShapedPanel::drawUnsizedShape(std::size_t cornerCount, Vec2 center) {
    std::vector<Vec2> outline;
    for (std::size_t i = 0; i < cornerCount; ++i) {
        const double angle = (2.0 * i + 1) * std::numbers::pi / cornerCount;
        outline.push_back(center + Vec2{static_cast<float>(std::sin(angle)), static_cast<float>(std::cos(angle))} *
                                       kRadiusUntilSized);
    }
    m_shape->clear();
    m_shape->drawPolygon(outline, engine::colors::Green);
}

std::vector<Vec2> ShapedPanel::regularCorners(const std::vector<float>& fractions) const {
    std::vector<Vec2> outline;
    for (const float fraction : fractions) {
        const double angle = 2 * std::numbers::pi * outline.size() / fractions.size();
        outline.push_back(Vec2{std::cos(angle), std::sin(angle)} * m_radius * fraction);
    }
    return outline;
}

VNPanelCircle* VNPanelCircle::create() {
    return engine::make<VNPanelCircle>();
}

VNPanelCircle::VNPanelCircle() {
    drawUnsizedShape(kCircleCorners, {});
}

std::vector<Vec2> VNPanelCircle::corners() const {
    return regularCorners(std::vector<float>(kCircleCorners, 1));
}

VNPanelHex* VNPanelHex::create() {
    return engine::make<VNPanelHex>();
}

VNPanelHex::VNPanelHex() {
    drawUnsizedShape(kHexagonCorners, kUnsizedHexagonCenter);
}

void VNPanelHex::setPercentClip(std::vector<float> fractions) {
    m_fractions = std::move(fractions);
    rebuildShape();
}

std::vector<Vec2> VNPanelHex::corners() const {
    if (m_fractions.size() < kHexagonCorners) return regularCorners(std::vector<float>(kHexagonCorners, 1));
    return regularCorners(firstOf(m_fractions, kHexagonCorners));
}

VNPanelPolygon* VNPanelPolygon::create() {
    return engine::make<VNPanelPolygon>();
}

void VNPanelPolygon::setPercentClip(std::vector<float> fractions) {
    m_fractions = std::move(fractions);
    rebuildShape();
}

void VNPanelPolygon::setPointClip(std::vector<Vec2> points) {
    m_points = std::move(points);
    rebuildShape();
}

std::vector<Vec2> VNPanelPolygon::corners() const {
    return m_points.empty() ? regularCorners(firstOf(m_fractions, kMostCorners)) : firstOf(m_points, kMostCorners);
}

}  // namespace vorn
