#pragma once

#include <map>
#include <tuple>

#include "engine/render/SpriteFrame.h"
#include "engine/text/FontFace.h"

struct _FcConfig;

namespace engine {

/// The open font faces, and the glyphs drawn from them so far, packed into shared textures.
class Fonts {
public:
    struct Glyph {
        SpriteFrame frame;
        /// From the pen, in pixels.
        Rect box;
        bool isColoured = false;
    };

    Fonts();
    ~Fonts();

    /// A name that ends in ".ttf" is a resource, any other a system family. Null only on a machine without fonts.
    const FontFace* face(const std::string& name);
    /// Serves a system family from a font of the game's own.
    void substitute(const std::string& family, const std::string& file) { byName_[family] = face(file); }
    /// A system face that has the character, if there is one.
    const FontFace* fallbackFor(char32_t character);

    const Glyph& glyph(const FontFace& face, unsigned id, int pixels, float stroke);

private:
    const FontFace* open(const std::string& path);
    const FontFace* matchSystemFace(const std::string& family, char32_t needed);
    SpriteFrame pack(const Image& image);

    FT_LibraryRec_* library_ = nullptr;
    _FcConfig* systemFonts_ = nullptr;  // Loaded on first need: it is slow.
    std::map<std::string, std::unique_ptr<FontFace>> byPath_;
    std::map<std::string, const FontFace*> byName_;
    std::map<char32_t, const FontFace*> fallbacks_;

    std::map<std::tuple<const FontFace*, unsigned, int, float>, Glyph> glyphs_;
    std::shared_ptr<Texture> page_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

Fonts& fonts();

}  // namespace engine
