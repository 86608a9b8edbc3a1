#pragma once

#include "engine/text/RichText.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "framework/ZLayouter.h"

// The engine's larger controls in the game's style. Like any node, they are centred on the element or point that they
// are added at: `add(scrollView(element.size), element)`.
namespace Tarlow {

/// The bar of most lists.
inline constexpr ScrollView::Bar kAmberBar{kAmber, 8, 6};

/// A bouncing vertical scroll view.
ScrollView* scrollView(Size size, std::optional<ScrollView::Bar> bar = kAmberBar);
/// A bouncing horizontal one.
ScrollView* scrollStrip(Size size, std::optional<ScrollView::Bar> bar = kAmberBar);
/// A bouncing list with a small gap between its rows.
ListView* listView(Size size, ScrollView::Bar bar = kAmberBar, float leftInset = 0);

struct FieldStyle {
    float fontSize = 36;
    /// In characters; 0 for no limit.
    int maxLength = 0;
    EditBox::InputMode mode = EditBox::InputMode::SingleLine;
    Colour colour = kWhite;
    HAlign align = HAlign::Left;
};

/// An edit box in the game's font. The placeholder is a language key, and shows in the text's colour, fainter.
EditBox* editBox(Size size, const std::string& placeholderKey, const FieldStyle& style);

/// Centred rich text that hangs from the top of its box, in the game's font where the markup names none.
RichText* richText(std::string_view markup, Size box, Colour colour = kWhite, float lineSpacing = -10);

}  // namespace Tarlow
