/*
 * Reads one font file through two libraries: HarfBuzz turns text into glyph ids and positions, and
 * FreeType turns those ids into images. shape answers in shares of an em, independent of any pixel
 * size, while rasterise works at a given size and measures its boxes in pixels from the pen
 * position on the baseline.
 */
#include "engine/text/FontFace.h"

#include <algorithm>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace engine {
namespace {

// The scale given to HarfBuzz and divided out again in shape: an advance of 1024 becomes 0.5 em.
constexpr int kUnitsPerEm = 2048;
// FreeType measures in 64ths of a pixel.
constexpr float kSubpixels = 64;

Image imageOf(const FT_Bitmap& bitmap) {
    Image image = Image::blank(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    std::uint8_t* out = image.pixels.data();
    for (std::ptrdiff_t y = 0; y < image.height; ++y) {
        // Rows may be padded, so the step is the pitch and not the width.
        const std::uint8_t* in = bitmap.buffer + y * bitmap.pitch;
        for (std::ptrdiff_t x = 0; x < image.width; ++x, out += 4) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
                // FreeType delivers blue first and already multiplied by alpha; only the order
                // changes.
                out[0] = in[4 * x + 2], out[1] = in[4 * x + 1], out[2] = in[4 * x], out[3] = in[4 * x + 3];
            } else {
                // Coverage in all four channels makes white multiplied by its alpha, matching the
                // coloured case.
                out[0] = out[1] = out[2] = out[3] = in[x];
            }
        }
    }
    return image;
}

Rect boxOf(const FT_Bitmap& bitmap, int left, int top, float scale) {
    // FreeType gives the top edge above the baseline with y upwards. A top of 20 and 25 rows put
    // the lower edge at -5.
    return {Vec2{left, top - static_cast<int>(bitmap.rows)} * scale, Size{bitmap.width, bitmap.rows} * scale};
}

}  // namespace

std::unique_ptr<FontFace> FontFace::open(FT_Library library, const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, 0);
    hb_font_t* shaper = hb_font_create(tables);
    hb_font_set_scale(shaper, kUnitsPerEm, kUnitsPerEm);
    // The font keeps its own reference to the face, and the face to the blob, so these two can be
    // let go here.
    hb_face_destroy(tables);
    hb_blob_destroy(file);
    return std::unique_ptr<FontFace>(new FontFace(library, face, shaper));
}

FontFace::~FontFace() {
    // The library isn't released here and must outlive the face.
    hb_font_destroy(shaper_);
    FT_Done_Face(face_);
}

bool FontFace::has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

std::vector<FontFace::ShapedGlyph> FontFace::shape(std::u32string_view text, int start, int length) const {
    hb_buffer_t* buffer = hb_buffer_create();
    // Passes the whole text along with the range, so letters at its ends can join to their
    // neighbours. Cluster values therefore count from the start of the text, not of the range.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        start, length);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper_, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph id and no longer a character.
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                          static_cast<float>(places[i].x_advance) / kUnitsPerEm,
                          Vec2{places[i].x_offset, places[i].y_offset} / kUnitsPerEm});
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

FontFace::Bitmap FontFace::rasterise(unsigned id, int pixels, float stroke) const {
    if (!FT_IS_SCALABLE(face_)) return colouredBitmap(id, pixels);

    FT_Glyph glyph = nullptr;
    FT_Set_Pixel_Sizes(face_, 0, pixels);
    // Embedded bitmaps are refused because the stroker needs an outline.
    if (FT_Load_Glyph(face_, id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face_->glyph, &glyph))
        return {};
    if (FT_Stroker stroker = nullptr; stroke > 0 && FT_Stroker_New(library_, &stroker) == 0) {
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(stroke * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border and frees the old one, giving a silhouette
        // grown by the stroke on every side.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    Bitmap bitmap;
    // On success the outline is freed and replaced by the bitmap glyph; on failure it stays.
    // Either way one FT_Done_Glyph is owed.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        bitmap = {imageOf(drawn->bitmap), boxOf(drawn->bitmap, drawn->left, drawn->top, 1)};
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

FontFace::Bitmap FontFace::colouredBitmap(unsigned id, int pixels) const {
    // Uses the font's first fixed size whatever was asked for. Pixels stay at that size and only
    // the box is scaled: 32 pixels from a size of 128 gives 0.25.
    if (FT_Select_Size(face_, 0) || FT_Load_Glyph(face_, id, FT_LOAD_COLOR)) return {};
    const FT_GlyphSlot slot = face_->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    const float scale = static_cast<float>(pixels) / face_->size->metrics.y_ppem;
    return {imageOf(slot->bitmap), boxOf(slot->bitmap, slot->bitmap_left, slot->bitmap_top, scale), true};
}

}  // namespace engine
