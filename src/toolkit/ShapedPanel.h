#pragma once

#include "engine/scene/DrawNode.h"
#include "toolkit/Ui.h"

namespace vorn {

/// A panel whose content is cut to a shape round the panel's origin, once clipping is switched on.
/// The shape's radius is half the panel's smaller side; its corners run anticlockwise from the right.
class ShapedPanel : public Layout {
public:
    void setClippingEnabled(bool enabled) { setClipping(enabled); }
    void setSize(Size size) override;

protected:
    ShapedPanel();

    virtual std::vector<Vec2> corners() const = 0;
    /// Fewer than three corners leave the shape as it was.
    void rebuildShape();
    /// The shape that a panel shows until it is given a size.
    void drawUnsizedShape(std::size_t cornerCount, Vec2 center);
    /// A corner for each fraction, that far out along the radius.
    std::vector<Vec2> regularCorners(const std::vector<float>& fractions) const;

private:
    RefPtr<engine::DrawNode> m_shape;
    float m_radius;
};

/// Cut to a disc: portraits.
class VNPanelCircle : public ShapedPanel {
public:
    static VNPanelCircle* create();

    VNPanelCircle();

protected:
    std::vector<Vec2> corners() const override;
};

/// Cut to a hexagon.
class VNPanelHex : public ShapedPanel {
public:
    static VNPanelHex* create();

    VNPanelHex();

    const std::vector<float>& getPercentClip() const { return m_fractions; }
    /// Pulls each corner in to a fraction of the radius. Fewer than six fractions are ignored.
    void setPercentClip(std::vector<float> fractions);

protected:
    std::vector<Vec2> corners() const override;

private:
    std::vector<float> m_fractions;
};

/// Cut to any polygon of up to 50 corners: radar charts. Until it is given a shape, nothing shows through it.
class VNPanelPolygon : public ShapedPanel {
public:
    static VNPanelPolygon* create();

    const std::vector<float>& getPercentClip() const { return m_fractions; }
    /// A regular polygon with each corner pulled in to a fraction of the radius.
    void setPercentClip(std::vector<float> fractions);
    const std::vector<Vec2>& getPointClip() const { return m_points; }
    /// The corners themselves. They take precedence over fractions.
    void setPointClip(std::vector<Vec2> points);

protected:
    std::vector<Vec2> corners() const override;

private:
    std::vector<float> m_fractions;
    std::vector<Vec2> m_points;
};

}  // namespace vorn
