#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws, or only where it does not. The stencil lies in this node's space.
/// It is not a child: it neither shows nor runs unless it is also added as one.
class ClipNode : public Node {
public:
    explicit ClipNode(Node* stencil = nullptr) : stencil_(stencil) {}

    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil) { stencil_ = stencil; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// Only stencil pixels more opaque than this (0 to 1) count. Without it, whole shapes and sprite rectangles do.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

protected:
    void drawTree(DrawList& list, const DrawState& state) override;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = -1;
};

}  // namespace engine
