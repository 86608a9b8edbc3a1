#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Colour& colour, std::ostream* out);

}  // namespace engine

// For tests of what the engine draws.
namespace support {

testing::Matcher<engine::Vec2> IsNear(engine::Vec2 point, float tolerance = 0.05f);

/// What the renderer would be handed for the stage as it is.
engine::DrawList drawScene();
/// Around everything that the stage draws, in world space.
engine::Rect drawnBounds();

/// The colour `share` of the way from one colour to another.
engine::Colour mix(engine::Colour from, engine::Colour to, float share);

/// An image whose colours follow from the pixel's middle, in shares of the image from its top left.
engine::Image paintImage(int width, int height, const std::function<engine::Colour(engine::Vec2)>& colourAt);
engine::Image plainImage(int width, int height, engine::Colour colour = engine::kWhite);
engine::SpriteFrame plainFrame(int width, int height, engine::Colour colour = engine::kWhite);

}  // namespace support
