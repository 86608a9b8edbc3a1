#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class FontFace;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// How much of the spare room an alignment leaves before the text.
template <class Align>
constexpr float shareOf(Align align) {
    return static_cast<float>(align) / 2;
}

/// A text shaped and broken into lines. Lengths are in points; y is 0 at the top and falls from there.
struct TextLayout {
    /// The height of one line, and the distance between two, in ems. The fonts' own leave far too much air.
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kLinePitch = 1.35f;
    /// How far a baseline lies below the top of its line, in ems; it centres capitals and digits.
    static constexpr float kBaseline = 0.92f;

    struct Style {
        std::string font;
        float size = 20;
        /// Lines break to stay within it; 0 breaks only at line feeds.
        float wrapWidth = 0;
        float lineSpacing = 0;
        float letterSpacing = 0;
    };

    struct Glyph {
        const FontFace* face;
        unsigned id;
        /// The position in the text, in characters.
        int character;
        /// From the start of the line.
        float x;
        float advance;
        Vec2 offset;
    };

    struct Line {
        std::vector<Glyph> glyphs;
        int firstCharacter = 0;
        /// Without the spaces at which the line was broken.
        float width = 0;
        float baseline = 0;
    };

    static TextLayout of(std::u32string_view text, const Style& style);

    /// At least one.
    std::vector<Line> lines;
    Size size;
    /// Whether a word was too long for a line of its own.
    bool splitsWord = false;
};

}  // namespace engine
