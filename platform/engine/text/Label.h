#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A text, anchored at its centre. It is as large as its text, or as its box where that is given. The setters return
/// the label, so that a style reads as one expression.
class Label : public Node {
public:
    /// What happens to a text that its box is too small for.
    enum class Overflow { Spill, Shrink, GrowHeight };

    /// `font` is a ".ttf" resource or a system family.
    Label(std::string text, std::string font, float fontSize);

    const std::string& getText() const { return text_; }
    Label* setText(std::string text);
    float getFontSize() const { return style_.size; }
    Label* setFontSize(float size);
    /// Lines wrap at the width. A side of 0 follows the text.
    Label* setBox(Size box);
    Label* setAlignment(HAlign horizontal, VAlign vertical = VAlign::Centre);
    Label* setOverflow(Overflow overflow);
    Label* setWrapping(bool wraps);
    /// Added to the distance between lines, or between letters; may be negative.
    Label* setLineSpacing(float points);
    Label* setLetterSpacing(float points);

    /// Colours the letters alone; the node's colour tints the outline and shadow as well.
    Label* setTextColour(Colour colour);
    Colour getTextColour() const { return textColour_; }
    Label* setOutline(Colour colour, float width);
    Label* setShadow(Colour colour, Vec2 offset);
    Label* setBold(bool bold);
    Label* setUnderline(bool underline);
    Label* setStrikethrough(bool strikethrough);

    Size getContentSize() const override;
    /// The same as `setBox`.
    void setContentSize(Size size) override { setBox(size); }
    const TextLayout& layout() const;
    /// Where a line of the layout starts on its baseline, in the label's space.
    Vec2 lineOrigin(const TextLayout::Line& line) const;
    /// The middle of the letter at a position of the text, counted in characters; nothing for a line feed.
    std::optional<Vec2> letterCentre(int character) const;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Quad {
        SpriteFrame frame;
        Rect box;
        bool isColoured = false;
    };

    template <class T>
    Label* restyle(T& setting, T value);
    bool fitsBox(const TextLayout& layout) const;
    void buildQuads(float density);
    void addQuads(std::vector<Quad>& quads, float density, float stroke) const;

    std::string text_;
    TextLayout::Style style_;
    Size box_;
    HAlign horizontal_ = HAlign::Centre;
    VAlign vertical_ = VAlign::Centre;
    Overflow overflow_ = Overflow::Spill;
    Colour textColour_;
    Colour outlineColour_;
    float outlineWidth_ = 0;
    Colour shadowColour_ = kBlack.withAlpha(0);
    Vec2 shadowOffset_;
    bool wraps_ = true;
    bool bold_ = false;
    bool underline_ = false;
    bool strikethrough_ = false;

    // Worked out when first needed after a change.
    mutable std::optional<TextLayout> layout_;
    mutable float fittedSize_ = 0;
    float quadDensity_ = 0;
    std::vector<Quad> outlines_;
    std::vector<Quad> fills_;
};

}  // namespace engine
