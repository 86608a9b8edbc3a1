#pragma once

#include "engine/render/Image.h"

namespace engine {

class Node;

/// Draws a node, where it stands in its parent's space, into an image of `size` with a pixel to a point.
Image captureNode(Node& node, Size size);

/// What the window shows, at the window's resolution.
Image captureScreen();

}  // namespace engine
