/*
 * Builds scroll views, lists, edit boxes and rich text with the game's font, colours and spacing.
 * The scrolling kinds differ only in how they are constructed and then share one styling step.
 */
#include "core/screen/Controls.h"

#include "core/GameController.h"

namespace Tarlow {
namespace {

constexpr float kRowGap = 5;
constexpr int kPlaceholderOpacity = 140;
// Links get this colour whatever colour the caller picks for the text.
constexpr Colour kLinkColour{255, 192, 0};

// Returns the type it was given, so that a list is still a `ListView` to the caller.
template <class View>
View* styled(View* view, std::optional<ScrollView::Bar> bar) {
    // With the anchor in the middle, the position that `addTo` sets is the view's centre.
    view->setAnchor({0.5f, 0.5f});
    view->setBounces(true);
    view->setBar(bar);
    return view;
}

}  // namespace

ScrollView* scrollView(Size size, std::optional<ScrollView::Bar> bar) {
    return styled(make<ScrollView>(size, ScrollView::Direction::Vertical), bar);
}

ScrollView* scrollStrip(Size size, std::optional<ScrollView::Bar> bar) {
    return styled(make<ScrollView>(size, ScrollView::Direction::Horizontal), bar);
}

ListView* listView(Size size, ScrollView::Bar bar, float leftInset) {
    return styled(make<ListView>(size, kRowGap, leftInset), bar);
}

EditBox* editBox(Size size, const std::string& placeholderKey, const FieldStyle& style) {
    auto* box = make<EditBox>(size, kGameFont, style.fontSize, style.mode);
    box->setTextColour(style.colour);
    box->setAlignment(style.align);
    // A length of 0 is not passed on, so the box keeps the limit it was made with.
    if (style.maxLength > 0) box->setMaxLength(style.maxLength);
    // Only the placeholder is looked up as a language key. It follows the style's colour, so a new
    // text colour needs no second setting.
    box->getPlaceholder()
        ->setText(game().getLanguageString(placeholderKey))
        ->setTextColour(style.colour.withAlpha(kPlaceholderOpacity));
    return box;
}

RichText* richText(std::string_view markup, Size box, Colour colour, float lineSpacing) {
    auto* text = make<RichText>(markup, MarkupStyle{.font = kGameFont, .colour = colour, .linkColour = kLinkColour});
    return text->setBox(box)->setAlignment(HAlign::Centre)->setLineSpacing(lineSpacing);
}

}  // namespace Tarlow
