/*
 * Turns markup into a flat list of styled spans, and plain text into markup that shows it
 * unchanged. The parser wraps its input in one root element, lets pugixml build a tree and walks
 * it depth first, handing each element a copy of the style around it. Input that pugixml refuses
 * goes through a plain tag stripper instead, so a caller still gets text. The spans own their
 * strings, because the tree is gone when parsing returns.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>

#include <pugixml.hpp>

namespace engine {
namespace {

constexpr int kDeepestNesting = 32;
constexpr float kLargestMeasure = 500;

Colour colourOr(pugi::xml_attribute attribute, Colour fallback) {
    const std::string_view text = attribute.value();
    unsigned rgb = 0;
    // The length is checked first, which also covers a missing attribute. All six digits have to
    // be read, so a stray letter gives the fallback; #ff8000 gives 255, 128, 0.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], text.end(), rgb, 16).ptr != text.end()) {
        return fallback;
    }
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

float measureOr(pugi::xml_attribute attribute, float fallback) {
    // A missing or unreadable number reads as 0, and so takes the fallback just as a negative one
    // does.
    const float measure = attribute.as_float();
    return measure > 0 ? std::min(measure, kLargestMeasure) : fallback;
}

MarkupStyle styleWithin(pugi::xml_node element, MarkupStyle style) {
    const std::string_view tag = element.name();
    if (tag == "a") {
        style.link = element.attribute("href").value();
        // Applies to the link's own content, where a font element further in can still change the
        // colour.
        style.colour = style.linkColour.value_or(style.colour);
    } else if (tag == "u") {
        style.underline = true;
    } else if (tag == "font") {
        style.font = element.attribute("face").as_string(style.font.c_str());
        style.size = measureOr(element.attribute("size"), style.size);
        style.colour = colourOr(element.attribute("color"), style.colour);
    }
    return style;
}

void collect(pugi::xml_node parent, const MarkupStyle& style, int depth, std::vector<MarkupSpan>& spans) {
    for (const pugi::xml_node node : parent.children()) {
        const std::string_view tag = node.name();
        if (node.type() != pugi::node_element) {
            spans.push_back({style, node.value()});
        } else if (tag == "br") {
            spans.push_back({style, "\n"});
        } else if (tag == "img") {
            const Size size{measureOr(node.attribute("width"), 0), measureOr(node.attribute("height"), 0)};
            // The text stays empty, so an image without a source adds nothing to the layout.
            spans.push_back({style, "", node.attribute("src").value(), size});
        } else if (depth < kDeepestNesting) {
            // The limit bounds the recursion. Elements nested deeper are left out together with
            // their text.
            collect(node, styleWithin(node, style), depth + 1, spans);
        }
    }
}

std::string withoutTags(std::string_view markup) {
    std::string text;
    for (std::size_t close; (close = markup.find('>')) != markup.npos; markup.remove_prefix(close + 1)) {
        // Keeps what stands before the last opening bracket, so a tag between a and c leaves ac.
        // Without an opening bracket rfind gives npos, and the text is kept up to and including
        // the closing one.
        text += markup.substr(0, std::min(markup.rfind('<', close), close + 1));
    }
    return text += markup;
}

}  // namespace

std::vector<MarkupSpan> parseMarkup(std::string_view markup, const MarkupStyle& defaults) {
    const std::string whole = "<text>" + std::string(markup) + "</text>";
    pugi::xml_document document;
    // By default pugixml drops text made of blanks alone, which would lose the space between two
    // tags.
    if (!document.load_buffer(whole.data(), whole.size(), pugi::parse_default | pugi::parse_ws_pcdata)) {
        return {{defaults, withoutTags(markup)}};
    }
    std::vector<MarkupSpan> spans;
    collect(document, defaults, 0, spans);
    return spans;
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    // Going byte by byte is sound for UTF-8, whose longer sequences contain no ASCII bytes.
    for (const char byte : text) {
        switch (byte) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            case '\'': escaped += "&apos;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += byte;
        }
    }
    return escaped;
}

}  // namespace engine
