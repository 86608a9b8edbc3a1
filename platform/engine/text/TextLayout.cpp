/*
 * Turns a string into positioned glyphs, one paragraph per stretch between line feeds. Each
 * paragraph is cut into runs that one face can shape, the shaped glyphs are scaled to points, and
 * then lines are taken off the front until none are left. Once all lines exist, a last pass stacks
 * them downwards and measures the whole.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include <hb.h>

#include "engine/text/Fonts.h"

namespace engine {
namespace {

using Glyphs = std::vector<TextLayout::Glyph>;

/// Characters that one face shapes in one go.
struct Run {
    const FontFace* face;
    hb_script_t script;
    int start;
    int length;
};

// A character with no script of its own, such as a digit or a blank, stays in the current run if
// the face is the same, so "ab 12" is one run.
std::vector<Run> splitIntoRuns(std::u32string_view text, int start, int end, const FontFace* primary) {
    std::vector<Run> runs;
    for (int i = start; i < end; ++i) {
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), text[i]);
        if (script == HB_SCRIPT_INHERITED && !runs.empty()) {  // Marks and joiners go with what they follow.
            ++runs.back().length;
            continue;
        }
        const FontFace* face = primary->has(text[i]) ? primary : fonts().fallbackFor(text[i]);
        // With no fallback, the primary face still shapes the character, so that it keeps its
        // place in the text.
        if (!face) face = primary;
        const bool continues =
            !runs.empty() && runs.back().face == face && (script == HB_SCRIPT_COMMON || script == runs.back().script);
        if (!continues) runs.push_back({face, script, i, 0});
        ++runs.back().length;
    }
    return runs;
}

Glyphs shapeParagraph(std::u32string_view text, int start, int end, const TextLayout::Style& style) {
    Glyphs glyphs;
    const FontFace* primary = start < end ? fonts().face(style.font) : nullptr;
    if (!primary) return glyphs;
    for (const Run& run : splitIntoRuns(text, start, end, primary)) {
        for (const auto& shaped : run.face->shape(text, run.start, run.length)) {
            // Marks with no advance get no letter spacing, which would otherwise push the next
            // letter away twice.
            const float advance = shaped.advance * style.size + (shaped.advance > 0 ? style.letterSpacing : 0);
            glyphs.push_back({run.face, shaped.id, shaped.character, 0, advance, shaped.offset * style.size});
        }
    }
    return glyphs;
}

/// Where the line that starts at `first` ends: after its last space, else between two clusters.
std::size_t lineEnd(const Glyphs& glyphs, std::size_t first, std::u32string_view text, float width, bool& splitsWord) {
    constexpr float kRoundingSlack = 0.01f;
    std::size_t afterSpace = first;
    std::size_t clusterStart = first;
    float x = 0;
    // Spaces may hang over the edge. With advances of 20 and a width of 50, "ab cd" breaks at c,
    // after the space, while "abcd" is split before c. A first cluster wider than the line stays
    // on it, so each call moves forward.
    for (std::size_t i = first; i < glyphs.size() && width > 0; ++i) {
        if (i > first && glyphs[i].character != glyphs[i - 1].character) clusterStart = i;
        x += glyphs[i].advance;
        if (text[glyphs[i].character] == U' ') {
            afterSpace = i + 1;
        } else if (x > width + kRoundingSlack && clusterStart > first) {
            splitsWord |= afterSpace == first;
            return afterSpace > first ? afterSpace : clusterStart;
        }
    }
    return glyphs.size();
}

void addParagraph(TextLayout& layout, std::u32string_view text, int start, int end, const TextLayout::Style& style) {
    const Glyphs glyphs = shapeParagraph(text, start, end, style);
    std::size_t next = 0;
    // Runs once even without glyphs, so an empty paragraph still gets its line.
    do {
        const std::size_t last = lineEnd(glyphs, next, text, style.wrapWidth, layout.splitsWord);
        TextLayout::Line& line = layout.lines.emplace_back();
        line.firstCharacter = next == 0 ? start : glyphs[next].character;
        for (float x = 0; next < last; ++next) {
            TextLayout::Glyph& glyph = line.glyphs.emplace_back(glyphs[next]);
            glyph.x = std::exchange(x, x + glyph.advance);
            // Spaces at a wrap don't count towards the width, but those that end the paragraph do.
            if (text[glyph.character] != U' ' || last == glyphs.size()) line.width = x;
        }
    } while (next < glyphs.size());
}

}  // namespace

TextLayout TextLayout::of(std::u32string_view text, const Style& style) {
    TextLayout layout;
    // The `<=` gives a text that ends in a line feed, and an empty text, a last empty line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        addParagraph(layout, text, static_cast<int>(start), static_cast<int>(end), style);
        start = end + 1;
    }
    float top = 0;
    for (Line& line : layout.lines) {
        line.baseline = top - kBaseline * style.size;
        // At size 20 without extra spacing, the second line has its top at -27, so the height
        // becomes 25 + 27 = 52.
        layout.size = {std::max(layout.size.width, line.width), kLineHeight * style.size - top};
        top -= kLinePitch * style.size + style.lineSpacing;
    }
    return layout;
}

}  // namespace engine
