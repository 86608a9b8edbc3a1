#pragma once

#include "engine/base/Geometry.h"

// The game speaks the engine's names without a prefix.

namespace ZLayer {
using namespace engine;
}

namespace ZServer {
using namespace engine;
}

namespace Tarlow {
using namespace engine;

inline constexpr const char* kGameFont = "fonts/Baloo-Regular.ttf";
inline constexpr Colour kNightViolet{9, 2, 20};
inline constexpr Colour kGold{243, 220, 78};
inline constexpr Colour kAmber{255, 165, 37};
/// What covers the screen under a popup or the busy overlay.
inline constexpr Colour kDimming = kNightViolet.withAlpha(204);

}  // namespace Tarlow
