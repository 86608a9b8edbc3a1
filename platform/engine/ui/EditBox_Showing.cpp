/*
 * Maps between character positions and points on the label, and uses that to place, scroll and
 * draw the field. The list of stops is worked out afresh from the label's layout on each query, so
 * the label must hold the current text first; arrange sees to that before it looks up the caret.
 * Drawing reads the same stops for the selection and the caret.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/ui/EditBox.h"

namespace engine {
namespace {

constexpr float kPadding = 6;
constexpr float kCaretWidth = 3;
constexpr float kBlinkPeriod = 1;
constexpr Colour kSelectionColour{90, 140, 255, 130};

/// The least change to a scroll that brings the stretch from `start` to `end` into a window on a longer content.
float revealing(float scroll, float start, float end, float window, float content) {
    // With a scroll of 0, a window of 100 and a content of 150, a caret at 130 gives 30. The start
    // is applied last, so it wins when the stretch is longer than the window.
    const float revealed = std::min(std::max(scroll, end - window), start);
    // Pulls the text back when it has become shorter, and to 0 when it fits.
    return std::clamp(revealed, 0.f, std::max(content - window, 0.f));
}

}  // namespace

std::vector<EditBox::Stop> EditBox::stops() const {
    // From the baseline up to the middle of the line: 0.92 - 0.625 = 0.295 ems, or 5.9 points at
    // size 20.
    const float aboveBaseline = (TextLayout::kBaseline - TextLayout::kLineHeight / 2) * label_->getFontSize();
    const std::vector<TextLayout::Line>& lines = label_->layout().lines;
    std::vector<Stop> stops;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        const Vec2 origin = label_->lineOrigin(*line) + Vec2{0, aboveBaseline};
        for (const TextLayout::Glyph& glyph : line->glyphs) {
            // Glyphs of one cluster share a character, and the caret can't stand between them.
            if (!stops.empty() && stops.back().position == glyph.character) continue;
            stops.push_back({glyph.character, origin + Vec2{glyph.x, 0}});
        }
        // The end of a wrapped line is the start of the next.
        const int end = line + 1 == lines.end() ? length() : line[1].firstCharacter - 1;
        // In "abc\nde" the first line ends at 3, on the line feed, and gets a stop there. The last
        // line gets one at the text's end, so even an empty text has a stop, which the searches
        // below rely on.
        if (end == length() || (end >= 0 && text_[end] == U'\n')) stops.push_back({end, origin + Vec2{line->width, 0}});
    }
    return stops;
}

Vec2 EditBox::pointOf(int position) const {
    // A position inside a cluster takes the nearest stop, and the earlier one on a tie.
    return std::ranges::min(stops(), {}, [position](const Stop& stop) { return std::abs(stop.position - position); })
        .point;
}

int EditBox::positionNear(Vec2 point) const {
    const auto lineThenColumn = [point](const Stop& stop) {
        // Pairs compare their first part first, so a touch beyond the end of a short line stays on
        // that line.
        return std::pair{std::abs(stop.point.y - point.y), std::abs(stop.point.x - point.x)};
    };
    return std::ranges::min(stops(), {}, lineThenColumn).position;
}

void EditBox::arrange() {
    const Size box = getContentSize();
    const Size room{box.width - 2 * kPadding, box.height - (isMultiLine() ? 2 * kPadding : 0)};
    placeholder_->setBox({room.width, isMultiLine() ? room.height : 0});
    placeholder_->setAlignment(alignment_, VAlign::Top)->setPosition(box.centre());
    placeholder_->setVisible(text_.empty());
    label_->setText(encodeUtf8(text_))->setAlignment(alignment_)->setBox({isMultiLine() ? room.width : 0, 0});

    const Size text = label_->getContentSize();
    // A field that is not being edited shows its beginning.
    const Vec2 caret = pointOf(editing_ ? caret_ : 0);
    if (isMultiLine()) {
        const float reach = label_->getFontSize() * TextLayout::kLineHeight / 2;
        // Depth counts down from the top of the text, as the scroll does, while the label's y
        // counts up.
        const float depth = text.height - caret.y;
        scroll_ = revealing(scroll_, depth - reach, depth + reach, room.height, text.height);
        label_->setPosition({kPadding, box.height - kPadding + scroll_});
    } else {
        scroll_ = revealing(scroll_, caret.x, caret.x, room.width, text.width);
        // Alignment matters just while the text fits: a room of 188 and a centred text of 100 give
        // an indent of 44.
        const float indent = std::max(room.width - text.width, 0.f) * shareOf(alignment_);
        // The label hangs from its top, so a text 24 high in a box 40 high is placed at 32, with 8
        // left above and below.
        label_->setPosition({kPadding + indent - scroll_, (box.height + text.height) / 2});
    }
}

void EditBox::drawTree(DrawList& list, const DrawState& state) {
    // One line may be taller than its box, and is cut at the sides only.
    const Size box = getContentSize();
    const float height = isMultiLine() ? box.height : box.height + label_->getFontSize();
    list.pushClip(state.transform.bounds(Rect::around(box.centre(), {box.width, height})));
    Node::drawTree(list, state);
    list.popClip();
}

void EditBox::draw(DrawList& list, const DrawState& state) {
    if (!editing_) return;
    const Transform transform = state.transform * label_->toParentTransform();
    const auto mark = [&](Vec2 from, float width, Colour colour) {
        const float height = label_->getFontSize();
        list.addRect({}, transform, {from - Vec2{0, height / 2}, {width, height}}, {}, colour * state.tint);
    };
    const std::vector<Stop> all = stops();
    for (auto stop = all.begin(); stop + 1 != all.end(); ++stop) {
        if (stop->position < selectionStart() || stop->position >= selectionEnd()) continue;
        // Two stops at different heights lie on different lines, with nothing to fill between
        // them.
        if (stop[1].point.y == stop->point.y) mark(stop->point, stop[1].point.x - stop->point.x, kSelectionColour);
    }
    if (std::fmod(sinceCaretMoved_, kBlinkPeriod) < kBlinkPeriod / 2) {
        mark(pointOf(caret_) - Vec2{kCaretWidth / 2, 0}, kCaretWidth, label_->getTextColour());
    }
}

}  // namespace engine
