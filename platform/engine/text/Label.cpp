/*
 * Lays out a string, turns its glyphs into textured quads and draws them in up to three passes:
 * shadow, outline and fill. Setters that affect shape drop the cached layout and quads, while
 * those for colour and shadow only store a value that draw reads. The layout is made on the first
 * question about size or position, the quads on the first draw after that or when the pixel
 * density changes. Both rest on fittedSize_, which layout sets and which may be below the asked
 * font size.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

constexpr float kSmallestSize = 8;
// In ems.
constexpr float kBoldGrowth = 0.008f;
// Measured up from the baseline, and used both for the strikethrough and for the centre of a
// letter.
constexpr float kLetterMiddle = 0.29f;
constexpr float kUnderlineHeight = -0.14f;
constexpr float kRuleThickness = 0.06f;

/// Pixels of glyph to a point of text: never below one, so that labels can grow, and in steps, so that resizing the
/// window does not fill the glyph pages.
float glyphDensity() { return std::max(1.f, std::ceil(2 * stage().viewport().size.width / visibleSize().width) / 2); }

}  // namespace

Label::Label(std::string text, std::string font, float fontSize)
    : text_(std::move(text)), style_{std::move(font), fontSize} {
    setAnchor({0.5f, 0.5f});
    setCascadeOpacity(true);
}

// Every setter that changes the shape of the text goes through here. An equal value returns early
// and keeps the caches, so setting the same text each frame costs no new layout. A density of 0
// marks the quads as stale, since glyphDensity never gives less than 1.
template <class T>
Label* Label::restyle(T& setting, T value) {
    if (setting == value) return this;
    setting = std::move(value);
    layout_.reset();
    quadDensity_ = 0;
    return this;
}

Label* Label::setText(std::string text) { return restyle(text_, std::move(text)); }
Label* Label::setFontSize(float size) { return restyle(style_.size, size); }
Label* Label::setBox(Size box) { return restyle(box_, box); }
Label* Label::setOverflow(Overflow overflow) { return restyle(overflow_, overflow); }
Label* Label::setWrapping(bool wraps) { return restyle(wraps_, wraps); }
Label* Label::setLineSpacing(float points) { return restyle(style_.lineSpacing, points); }
Label* Label::setLetterSpacing(float points) { return restyle(style_.letterSpacing, points); }
Label* Label::setBold(bool bold) { return restyle(bold_, bold); }
Label* Label::setUnderline(bool underline) { return restyle(underline_, underline); }
Label* Label::setStrikethrough(bool strikethrough) { return restyle(strikethrough_, strikethrough); }

Label* Label::setAlignment(HAlign horizontal, VAlign vertical) {
    restyle(horizontal_, horizontal);
    return restyle(vertical_, vertical);
}

Label* Label::setTextColour(Colour colour) {
    // Colours are applied while drawing, so the layout and quads stay valid.
    textColour_ = colour;
    return this;
}

Label* Label::setOutline(Colour colour, float width) {
    outlineColour_ = colour;
    return restyle(outlineWidth_, width);
}

Label* Label::setShadow(Colour colour, Vec2 offset) {
    shadowColour_ = colour;
    shadowOffset_ = offset;
    return this;
}

// A side of 0 or less sets no limit, and a point of slack absorbs rounding. A word split across
// lines counts as not fitting, so that Shrink prefers smaller letters to a broken word.
bool Label::fitsBox(const TextLayout& layout) const {
    return !layout.splitsWord && (box_.width <= 0 || layout.size.width <= box_.width + 1) &&
           (box_.height <= 0 || layout.size.height <= box_.height + 1);
}

const TextLayout& Label::layout() const {
    if (layout_) return *layout_;
    const std::u32string characters = decodeUtf8(text_);
    TextLayout::Style style = style_;
    style.wrapWidth = wraps_ ? box_.width : 0;
    layout_ = TextLayout::of(characters, style);
    // Shrink lays the text out again at one point less until it fits or the size is no longer
    // above the smallest. Line spacing is scaled from the asked style each time, so 6 points at
    // size 30 become 4.8 at size 24.
    while (overflow_ == Overflow::Shrink && style.size > kSmallestSize && !fitsBox(*layout_)) {
        style.size -= 1;
        style.lineSpacing = style_.lineSpacing * style.size / style_.size;
        layout_ = TextLayout::of(characters, style);
    }
    // Kept apart from style_.size, so that getFontSize still gives the asked size and a later
    // layout starts from it again.
    fittedSize_ = style.size;
    return *layout_;
}

Size Label::getContentSize() const {
    // GrowHeight ignores the height of the box altogether, so the label may also end up lower than
    // its box.
    const bool heightFollows = box_.height <= 0 || overflow_ == Overflow::GrowHeight;
    return {box_.width > 0 ? box_.width : layout().size.width, heightFollows ? layout().size.height : box_.height};
}

Vec2 Label::lineOrigin(const TextLayout::Line& line) const {
    const Size size = getContentSize();
    // The free height is shared out above and below the text. With a height of 100, a text of 60
    // and a share of 0.5, the text starts at 80. A text taller than its box makes the free height
    // negative and sticks out.
    const float top = size.height - (size.height - layout().size.height) * shareOf(vertical_);
    return {(size.width - line.width) * shareOf(horizontal_), top + line.baseline};
}

std::optional<Vec2> Label::letterCentre(int character) const {
    for (const TextLayout::Line& line : layout().lines) {
        // The match is exact, so a character that has no glyph listed under its own position gives
        // nothing.
        const auto glyph = std::ranges::find(line.glyphs, character, &TextLayout::Glyph::character);
        if (glyph == line.glyphs.end()) continue;
        return lineOrigin(line) + Vec2{glyph->x + glyph->advance / 2, kLetterMiddle * fittedSize_};
    }
    return std::nullopt;
}

void Label::addQuads(std::vector<Quad>& quads, float density, float stroke) const {
    // Glyphs are drawn at a whole number of pixels, and toPoints undoes that exactly: size 20.5 at
    // density 1.5 is 30.75, drawn at 31 and scaled back by 20.5 / 31. Rounding therefore does not
    // change the size on screen.
    const int pixels = std::max(1, static_cast<int>(std::lround(fittedSize_ * density)));
    const float toPoints = fittedSize_ / static_cast<float>(pixels);
    for (const TextLayout::Line& line : layout().lines) {
        const Vec2 origin = lineOrigin(line);
        for (const TextLayout::Glyph& placed : line.glyphs) {
            const Fonts::Glyph& glyph = fonts().glyph(*placed.face, placed.id, pixels, stroke * density);
            if (!glyph.frame) continue;
            const Vec2 corner = origin + Vec2{placed.x, 0} + placed.offset + glyph.box.origin * toPoints;
            quads.push_back({glyph.frame, {corner, glyph.box.size * toPoints}, glyph.isColoured});
        }
        const auto addRule = [&](float height) {
            // The rule has no texture and grows by the stroke on both edges, so the outline pass
            // shows around the fill's rule.
            const Size size{line.width, kRuleThickness * fittedSize_ + 2 * stroke};
            quads.push_back({{}, Rect::around(origin + Vec2{line.width / 2, height * fittedSize_}, size)});
        };
        if (underline_) addRule(kUnderlineHeight);
        if (strikethrough_) addRule(kLetterMiddle);
    }
}

void Label::buildQuads(float density) {
    // Called for its effect: fittedSize_ is out of date until the layout exists, and the growth
    // below depends on it.
    layout();
    quadDensity_ = density;
    outlines_.clear();
    fills_.clear();
    const float growth = bold_ ? kBoldGrowth * fittedSize_ : 0;
    if (outlineWidth_ > 0) addQuads(outlines_, density, outlineWidth_ + growth);
    addQuads(fills_, density, growth);
}

void Label::draw(DrawList& list, const DrawState& state) {
    // A viewport 1280 wide over 960 visible points gives 2.67, rounded up to 3 and halved to a
    // density of 1.5.
    if (const float density = glyphDensity(); density != quadDensity_) buildQuads(density);
    // Coloured glyphs keep their own colours in the fill and take just the opacity of the tint. In
    // the shadow and outline passes they are painted in the pass's colour like the rest.
    const auto paint = [&](const std::vector<Quad>& quads, Colour colour, Vec2 offset, bool keepsOwnColours) {
        for (const Quad& quad : quads) {
            list.addRect({quad.frame.texture.get()}, state.transform, {quad.box.origin + offset, quad.box.size},
                         quad.frame ? quad.frame.uv() : Rect{},
                         quad.isColoured && keepsOwnColours ? kWhite.withAlpha(state.tint.a) : colour * state.tint);
        }
    };
    // All outlines go down before any fill, or a letter's outline would cut into its neighbour.
    if (shadowColour_.a > 0) paint(outlines_.empty() ? fills_ : outlines_, shadowColour_, shadowOffset_, false);
    paint(outlines_, outlineColour_, {}, false);
    paint(fills_, textColour_, {}, true);
}

}  // namespace engine
