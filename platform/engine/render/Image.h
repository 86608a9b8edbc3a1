#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// Pixels in memory, top row first: RGBA with premultiplied alpha, or a single channel of it.
struct Image {
    /// A single channel stands for the RGBA that it can hold: grey and opaque, or black with alpha.
    enum class Format : std::uint8_t { Rgba, Luminance, Alpha };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    Format format = Format::Rgba;

    static Image blank(int width, int height);
    /// PNG or JPEG, as RGBA; nothing for anything else, or for a file that is cut off or too large for a texture.
    static std::optional<Image> decode(std::string_view bytes);
    /// The same, in a single channel where that holds the whole picture: a texture of it draws the same in a quarter
    /// of the memory. For drawing only; `save` takes RGBA.
    static std::optional<Image> decodeToDraw(std::string_view bytes);
    /// What the header of a whole PNG or JPEG says, which costs next to nothing.
    static std::optional<Size> sizeOf(std::string_view bytes);

    Size size() const { return {width, height}; }
    Colour at(int x, int y) const;
    /// Writes a JPEG (without alpha) when the path ends in ".jpg", else a PNG.
    bool save(const std::string& path) const;
};

}  // namespace engine
