#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

// The markup of rich text:
//   <font face='' size='' color='#rrggbb'>   <u>   <a href=''>   <br/>   <img src='' width='' height=''/>
// Blanks and line feeds count as they stand. Other tags show their content.
namespace engine {

struct MarkupStyle {
    std::string font = "sans-serif";
    float size = 30;
    Colour colour;
    /// What a link starts in; without it, the colour around the link.
    std::optional<Colour> linkColour;
    bool underline = false;
    /// The address of the link that the text is part of.
    std::string link;
};

/// A stretch of text in one style, or one image.
struct MarkupSpan {
    MarkupStyle style;
    std::string text;
    std::string imagePath;
    /// A side of 0 is the image's own.
    Size imageSize;
};

/// Markup that is not well-formed gives its text without the tags, in the default style.
std::vector<MarkupSpan> parseMarkup(std::string_view markup, const MarkupStyle& defaults);

/// Makes a text from outside, such as a player's name, safe to splice into markup.
std::string escapeMarkup(std::string_view text);

}  // namespace engine
