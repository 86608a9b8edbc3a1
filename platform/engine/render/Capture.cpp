/*
 * Records a node or the whole stage into a fresh draw list and has the renderer turn it into an
 * image. captureNode() sorts by depth before the batches are joined, since joining goes by their
 * order. The pictures are completed for the list before it is drawn.
 */
#include "engine/render/Capture.h"

#include <cmath>

#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

Image capture(DrawList& list, Size pixels, bool opaque) {
    list.joinBatches();
    pictures().completeFor(list);
    return renderer().capture(list, static_cast<int>(pixels.width), static_cast<int>(pixels.height), opaque);
}

}  // namespace

Image captureNode(Node& node, Size size) {
    DrawList list;
    list.reset({{}, size});
    node.render(list, {});
    list.sortByDepth();
    return capture(list, size, false);
}

Image captureScreen() {
    DrawList list;
    list.reset({{}, visibleSize()});
    stage().render(list);
    const Size pixels = stage().viewport().size;
    return capture(list, {std::round(pixels.width), std::round(pixels.height)}, true);
}

}  // namespace engine
