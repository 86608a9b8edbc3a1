#include "engine/render/Capture.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {

Image captureNode(Node& node, Size size) {
    DrawList list;
    list.reset({{}, size});
    node.render(list, {});
    list.sortByDepth();
    return renderer().capture(list, static_cast<int>(size.width), static_cast<int>(size.height), false);
}

Image captureScreen() {
    DrawList list;
    list.reset({{}, visibleSize()});
    stage().render(list);
    const Size pixels = stage().viewport().size;
    return renderer().capture(list, static_cast<int>(std::lround(pixels.width)),
                              static_cast<int>(std::lround(pixels.height)), true);
}

}  // namespace engine
