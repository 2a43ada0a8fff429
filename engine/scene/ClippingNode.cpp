/*
 * Draws the node's branch between a pushed clip and its matching pop, the clip's shape coming from
 * a callback that visits the stencil.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::drawBranch(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    if (!m_clippingEnabled) return Node::drawBranch(renderer, own, forChildren);

    const auto drawStencil = [&] {
        // White replaces the node's own tint, so its colour and opacity do not reach the stencil.
        if (m_stencil) m_stencil->visit(renderer, {own.transform, colors::White});
    };
    renderer.pushClip(drawStencil, m_inverted);
    Node::drawBranch(renderer, own, forChildren);
    renderer.popClip();
}

}  // namespace engine
