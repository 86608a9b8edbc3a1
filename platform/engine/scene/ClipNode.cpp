/*
 * Draws the node and its children between pushing a stencil clip and popping it; this node's tint
 * leaves the stencil untouched.
 */
#include "engine/scene/ClipNode.h"

#include "engine/render/DrawList.h"

namespace engine {

void ClipNode::drawTree(DrawList& list, const DrawState& state) {
    list.pushStencilClip(inverted_, alphaThreshold_, [&] {
        if (stencil_) stencil_->render(list, {state.transform, kWhite});
    });
    Node::drawTree(list, state);
    list.popClip();
}

}  // namespace engine
