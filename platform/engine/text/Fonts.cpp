/*
 * Turns font names into faces and glyphs into areas of shared texture pages, each worked out on
 * first need and then remembered. A name leads through a file or a fontconfig match to open, which
 * keeps one face for each path. The name, fallback and glyph maps hold plain pointers to those
 * faces, so byPath_ drops none of them before the destructor. A glyph that is asked for the first
 * time is rasterised by its face and packed into the current page.
 */
#include "engine/text/Fonts.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kGap = 2;
constexpr char32_t kFirstPictograph = 0x1F000;

}  // namespace

Fonts::Fonts() { FT_Init_FreeType(&library_); }

Fonts::~Fonts() {
    // Faces go before the library, because FT_Done_FreeType also destroys the faces still open in
    // it and would leave these pointers dangling.
    byPath_.clear();
    FT_Done_FreeType(library_);
    if (systemFonts_) FcConfigDestroy(systemFonts_);
}

const FontFace* Fonts::face(const std::string& name) {
    if (const auto known = byName_.find(name); known != byName_.end()) return known->second;
    const bool isFile = name.ends_with(".ttf");
    const FontFace* found = isFile ? open(files().fullPath(name)) : matchSystemFace(name, U'a');
    if (!found) reportBrokenResource("font " + name);
    // The outcome is stored even when it is the fallback or null, so a broken name is searched for
    // and reported once.
    return byName_[name] = found ? found : fallbackFor(U'a');
}

const FontFace* Fonts::fallbackFor(char32_t character) {
    const auto [entry, isNew] = fallbacks_.try_emplace(character);
    if (isNew) entry->second = matchSystemFace(character >= kFirstPictograph ? "emoji" : "sans-serif", character);
    return entry->second;
}

const FontFace* Fonts::open(const std::string& path) {
    auto& face = byPath_[path];
    if (!face) face = FontFace::open(library_, path);
    return face.get();
}

const FontFace* Fonts::matchSystemFace(const std::string& family, char32_t needed) {
    if (!systemFonts_) systemFonts_ = FcInitLoadConfigAndFonts();
    FcPattern* wish = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!wish) return nullptr;
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, needed);
    FcPatternAddCharSet(wish, FC_CHARSET, characters);
    FcCharSetDestroy(characters);
    FcConfigSubstitute(systemFonts_, wish, FcMatchPattern);
    FcDefaultSubstitute(wish);

    const FontFace* found = nullptr;
    FcResult result{};
    if (FcPattern* match = FcFontMatch(systemFonts_, wish, &result)) {
        FcChar8* path = nullptr;
        // The path belongs to the match, so the face is opened before the pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) found = open(reinterpret_cast<char*>(path));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wish);
    // Fontconfig answers with the nearest font it has, which may still lack the character.
    return found && found->has(needed) ? found : nullptr;
}

const Fonts::Glyph& Fonts::glyph(const FontFace& face, unsigned id, int pixels, float stroke) {
    const auto [entry, isNew] = glyphs_.try_emplace({&face, id, pixels, stroke});
    if (isNew) {
        const FontFace::Bitmap bitmap = face.rasterise(id, pixels, stroke);
        entry->second = {pack(bitmap.image), bitmap.box, bitmap.isColoured};
    }
    return entry->second;
}

SpriteFrame Fonts::pack(const Image& image) {
    // An empty image, or one with a side over 1020, gets an empty frame, which Label skips.
    if (image.pixels.empty() || std::max(image.width, image.height) + 2 * kGap > kPageSide) return {};
    // Images fill a shelf from left to right, and the tallest sets the shelf's height. At x 1000
    // an image 30 wide would need 1032 of 1024, so it starts the next shelf.
    if (shelfX_ + image.width + kGap > kPageSide) {
        shelfX_ = kGap;
        shelfY_ += std::exchange(shelfHeight_, 0) + kGap;
    }
    if (!page_ || shelfY_ + image.height + kGap > kPageSide) {
        page_ = renderer().createTexture(Image::blank(kPageSide, kPageSide));
        shelfX_ = shelfY_ = kGap;
        shelfHeight_ = 0;
    }
    page_->update(shelfX_, shelfY_, image);
    SpriteFrame frame{page_, {{shelfX_, shelfY_}, image.size()}};
    shelfX_ += image.width + kGap;
    shelfHeight_ = std::max(shelfHeight_, image.height);
    return frame;
}

}  // namespace engine
