#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

// What a player would take for a fault in the look of the screen as it stands. They are read from what the stage
// would draw and from its nodes, not from pixels, so they hold with the renderer that draws nothing, and the dark
// parts of the art do not pass for holes. Each finding is one line that says what and where, in design points.
namespace support {

/// A screen that the look must suit besides the usual 16:9 one, in pixels.
struct ScreenShape {
    const char* name;
    engine::Size frame;
    float leftInset = 0;
};
inline constexpr ScreenShape kOtherShapes[] = {{"FourByThree", {1200, 900}}, {"TwentyByNine", {1600, 720}, 60}};
inline void PrintTo(const ScreenShape& shape, std::ostream* out) { *out << shape.name; }
inline std::string nameOfShape(const testing::TestParamInfo<ScreenShape>& shape) { return shape.param.name; }

/// The parts of the screen, at least a strip's worth, on which nothing is painted that hides what lies below: the
/// clear colour shows there, or at most a popup's dimming over it.
std::vector<std::string> bareAreas(const engine::DrawList& list);

/// Texts that a picture of their own screen (the scene, a popup or the overlay) draws over.
std::vector<std::string> coveredTexts();

/// Texts and buttons that reach off the screen, or under the cut-out.
std::vector<std::string> misplacedNodes();

/// Outlines in the picture what the cut-out of a screen with a left inset hides: the inset's edge, and the camera's
/// notch in the middle of the strip. `inset` is in pixels.
void outlineCutOut(engine::Image& picture, int inset);

}  // namespace support
