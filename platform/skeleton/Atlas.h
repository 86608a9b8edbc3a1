#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

/// Where a skeleton's pictures lie in its one image.
struct Atlas {
    /// A file beside the atlas.
    std::string image;
    std::map<std::string, Rect> areas;
};

/// The first line names the image; each further one is "x y width height name". Nothing when the image's name would
/// lead out of the folder.
std::optional<Atlas> parseAtlas(const std::string& text);

}  // namespace engine
