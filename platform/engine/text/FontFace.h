#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine {

/// One font file: which characters it has, how it shapes them and what its glyphs look like.
class FontFace {
public:
    /// Lengths are in ems.
    struct ShapedGlyph {
        unsigned id;
        /// The position in the text of the first character that the glyph stands for.
        int character;
        float advance;
        Vec2 offset;
    };

    struct Bitmap {
        Image image;
        /// Where the image lies from the pen, in pixels of the asked size.
        Rect box;
        bool isColoured = false;
    };

    /// Null when the file is not a font.
    static std::unique_ptr<FontFace> open(FT_LibraryRec_* library, const std::string& path);
    ~FontFace();

    bool has(char32_t character) const;
    /// Shapes `length` characters of one script, from `start`.
    std::vector<ShapedGlyph> shape(std::u32string_view text, int start, int length) const;
    /// The glyph at `pixels` to the em, grown on every side by `stroke` pixels.
    Bitmap rasterise(unsigned id, int pixels, float stroke) const;

private:
    FontFace(FT_LibraryRec_* library, FT_FaceRec_* face, hb_font_t* shaper)
        : library_(library), face_(face), shaper_(shaper) {}

    Bitmap colouredBitmap(unsigned id, int pixels) const;

    FT_LibraryRec_* library_;
    FT_FaceRec_* face_;
    hb_font_t* shaper_;
};

}  // namespace engine
