#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Vertex;

/// Flat-coloured shapes in the node's own space; the usual stencil of a ClippingNode.
class DrawNode : public Node {
public:
    static DrawNode* create();

    DrawNode();
    ~DrawNode() override;

    /// Any outline that does not cross itself, convex or not.
    void drawPolygon(const std::vector<Vec2>& corners, Color4 fill);
    void drawRect(const Rect& rect, Color4 fill);
    void drawLine(Vec2 from, Vec2 to, float width, Color4 color);
    void clear();
    bool isEmpty() const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::vector<Vertex> m_triangles;
};

}  // namespace engine
