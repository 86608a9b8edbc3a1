#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// Pixels in memory: RGBA with premultiplied alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Image blank(int width, int height);
    /// PNG or JPEG; nothing for anything else, or for a file that is cut off or too large for a texture.
    static std::optional<Image> decode(std::string_view bytes);
    /// What the header of a whole PNG or JPEG says, which costs next to nothing.
    static std::optional<Size> sizeOf(std::string_view bytes);

    Size size() const { return {width, height}; }
    Colour at(int x, int y) const;
    /// Writes a JPEG (without alpha) when the path ends in ".jpg", else a PNG.
    bool save(const std::string& path) const;
};

}  // namespace engine
