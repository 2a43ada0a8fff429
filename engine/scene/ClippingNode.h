#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws or, inverted, only where it does not. These nest.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    /// The stencil is placed in this node's space. Only its shape matters. With none, the shape is empty.
    Node* stencil() const { return m_stencil.get(); }
    void setStencil(Node* stencil) { m_stencil = stencil; }
    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    /// On at first. Off: drawn as a plain node.
    bool isClippingEnabled() const { return m_clippingEnabled; }
    void setClippingEnabled(bool enabled) { m_clippingEnabled = enabled; }

protected:
    void drawBranch(Renderer& renderer, const DrawState& own, const DrawState& forChildren) override;

private:
    RefPtr<Node> m_stencil;
    bool m_inverted = false;
    bool m_clippingEnabled = true;
};

}  // namespace engine
