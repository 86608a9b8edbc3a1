/*
 * Lays out styled spans and images in lines and builds a Label or Sprite for each run. Spans are
 * cut into measured pieces, the pieces are gathered into lines, and neighbours from the same span
 * are joined again before nodes are made. A change of box, alignment or line spacing repeats all
 * of this through rebuild, which also renews the list of links that touches are tested against.
 * Pieces point into spans_, so the spans must not move or change during a rebuild.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <span>

#include "engine/base/Strings.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/window/Display.h"

namespace engine {
namespace {

/// A part of one span that stays on one line.
struct Piece {
    // Also serves as identity: joined compares these pointers to tell where one span ends and the
    // next begins.
    const MarkupSpan* span;
    std::u32string text;
    Size size;

    bool isImage() const { return !span->imagePath.empty(); }
    // The first character is enough, since piecesOf never mixes blanks with letters in one token.
    bool isBlank() const { return text.starts_with(U' '); }
    bool isLineFeed() const { return text == U"\n"; }
    bool isLetters() const { return !isImage() && !isBlank() && !isLineFeed(); }
};

using Line = std::vector<Piece>;

float widthOf(std::span<const Piece> pieces) {
    float width = 0;
    for (const Piece& piece : pieces) width += piece.size.width;
    return width;
}

/// The largest font of a line, in points to the em; an image counts as the font whose line it fills.
float emOf(const Line& line) {
    float em = 0;
    // Undoes the factor that addToken put into the height, so text of size 30 counts as 30 again.
    // A line feed has a height too, which gives an empty line its own.
    for (const Piece& piece : line) em = std::max(em, piece.size.height / TextLayout::kLineHeight);
    return em;
}

Piece imagePiece(const MarkupSpan& span) {
    const Size own = pictures().file(span.imagePath).size();
    const Size asked = span.imageSize;
    // Each side falls back by itself and the proportions are not kept: a picture of 100 by 80 with
    // only a width of 50 asked becomes 50 by 80.
    return {&span, U"", {asked.width > 0 ? asked.width : own.width, asked.height > 0 ? asked.height : own.height}};
}

/// A word, a run of blanks or a line feed. A word wider than a whole line comes in several pieces.
void addToken(std::vector<Piece>& pieces, const MarkupSpan& span, std::u32string_view token, float wrapWidth) {
    const float height = span.style.size * TextLayout::kLineHeight;
    if (token == U"\n") return pieces.push_back({&span, U"\n", {0, height}});
    // The token is laid out alone to measure it, and to split it where it is wider than a line.
    const auto lines = TextLayout::of(token, {span.style.font, span.style.size, wrapWidth}).lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t first = lines[i].firstCharacter;
        const bool isLast = i + 1 == lines.size();
        // A piece runs up to the first character of the next line. If a word of 10 characters has
        // lines starting at 0 and 7, the pieces hold characters 0 to 6 and 7 to 9.
        const std::size_t end = isLast ? token.size() : lines[i + 1].firstCharacter;
        pieces.push_back({&span, std::u32string(token.substr(first, end - first)), {lines[i].width, height}});
        // Without this line feed breakIntoLines would take the neighbouring pieces for one word
        // and put them together again.
        if (!isLast) addToken(pieces, span, U"\n", 0);
    }
}

std::vector<Piece> piecesOf(const std::vector<MarkupSpan>& spans, float wrapWidth) {
    std::vector<Piece> pieces;
    for (const MarkupSpan& span : spans) {
        if (!span.imagePath.empty()) pieces.push_back(imagePiece(span));
        const std::u32string text = decodeUtf8(span.text);
        for (std::u32string_view rest = text; !rest.empty();) {
            // For the last token the search finds nothing and gives npos, which substr cuts to
            // what is left. That is why the token's size, and not this length, is removed below.
            const std::size_t length = rest[0] == U'\n'  ? 1
                                       : rest[0] == U' ' ? rest.find_first_not_of(U' ')
                                                         : rest.find_first_of(U" \n");
            const std::u32string_view token = rest.substr(0, length);
            addToken(pieces, span, token, wrapWidth);
            rest.remove_prefix(token.size());
        }
    }
    return pieces;
}

std::vector<Line> breakIntoLines(const std::vector<Piece>& pieces, float wrapWidth) {
    std::vector<Line> lines(1);
    for (auto first = pieces.begin(); first != pieces.end();) {
        // A word stays whole even where its style changes.
        const auto end = first->isLetters() ? std::find_if_not(first, pieces.end(), std::mem_fn(&Piece::isLetters))
                                            : std::next(first);
        // The exchange moves first on to the next word, while the span still starts at the old
        // place.
        const std::span word(std::exchange(first, end), end);
        const bool overflows = wrapWidth > 0 && widthOf(lines.back()) + widthOf(word) > wrapWidth;
        // Lines are filled greedily. With 75 of 100 taken, a word of 40 goes to a new line, and
        // the blanks before it are dropped so that they do not count in the alignment. Blanks that
        // overflow stay at the end of the line instead of indenting the next. A word too wide for
        // an empty line stays there, since a break would only add a bare line above.
        if (overflows && !lines.back().empty() && !word[0].isBlank() && !word[0].isLineFeed()) {
            while (lines.back().size() > 1 && lines.back().back().isBlank()) lines.back().pop_back();
            lines.emplace_back();
        }
        lines.back().insert(lines.back().end(), word.begin(), word.end());
        // The line feed ends the line it stands on, so two in a row leave a line that holds
        // nothing else.
        if (word[0].isLineFeed()) lines.emplace_back();
    }
    // Drops the line opened by a closing line feed, and the first one when there are no pieces at
    // all.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

/// The line with one piece for each span on it.
Line joined(const Line& line) {
    Line runs;
    for (const Piece& piece : line) {
        if (piece.isLineFeed()) continue;
        // Joining lets an underline run on through the blanks between words, and gives one node
        // where there would be one for each word. Line feeds were skipped above, as they have
        // height but nothing to show.
        if (runs.empty() || runs.back().span != piece.span) runs.push_back({piece.span, U"", {0, piece.size.height}});
        runs.back().text += piece.text;
        runs.back().size.width += piece.size.width;
    }
    return runs;
}

/// Labels share the line's baseline, and images its middle.
Node* nodeOf(const Piece& piece, Vec2 topLeft, float em) {
    const MarkupStyle& style = piece.span->style;
    const float x = topLeft.x + piece.size.width / 2;
    if (piece.isImage()) {
        Sprite* image = Sprite::fromFile(piece.span->imagePath);
        image->setContentSize(piece.size);
        image->setPosition({x, topLeft.y - em * TextLayout::kLineHeight / 2});
        return image;
    }
    auto* label = make<Label>(encodeUtf8(piece.text), style.font, style.size);
    label->setTextColour(style.colour)->setUnderline(style.underline);
    // In a line of em 40, text of size 30 moves down by 10 times kBaseline, which puts its
    // baseline level with that of the largest font. Half the height is taken off because a label
    // is placed by its centre.
    label->setPosition({x, topLeft.y - (em - style.size) * TextLayout::kBaseline - piece.size.height / 2});
    return label;
}

}  // namespace

RichText::RichText(std::string_view markup, const MarkupStyle& defaults)
    : spans_(parseMarkup(markup, defaults)), body_(make<Node>()) {
    setAnchor({0.5f, 0.5f});
    // The pieces are grandchildren of this node, so both levels have to hand colour and opacity
    // on.
    for (Node* node : std::initializer_list<Node*>{this, body_}) {
        node->setCascadeOpacity(true);
        node->setCascadeColour(true);
    }
    addChild(body_, -1);
    // The touch is taken only when it begins on a link.
    addListener({.touchBegan = [this](const Touch& touch) { return linkAt(touch.location) != nullptr; },
                 .touchEnded = [this](const Touch& touch) { follow(touch); }});
    rebuild();
}

RichText* RichText::setBox(Size box) {
    box_ = box;
    rebuild();
    return this;
}

RichText* RichText::setAlignment(HAlign horizontal, VAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    rebuild();
    return this;
}

RichText* RichText::setLineSpacing(float points) {
    lineSpacing_ = points;
    rebuild();
    return this;
}

RichText* RichText::setOnLink(std::function<void(const std::string&)> onLink) {
    onLink_ = std::move(onLink);
    return this;
}

std::string RichText::getPlainText() const {
    std::string text;
    for (const MarkupSpan& span : spans_) text += span.text;
    return text;
}

void RichText::rebuild() {
    // The pieces live under a node of their own, so emptying it leaves other children of this node
    // alone.
    body_->removeAllChildren();
    links_.clear();
    const std::vector<Line> lines = breakIntoLines(piecesOf(spans_, box_.width), box_.width);
    // Without a box width nothing wraps, and the widest line becomes the width that the others are
    // aligned in.
    float width = box_.width;
    if (width <= 0) {
        for (const Line& line : lines) width = std::max(width, widthOf(line));
    }

    float top = 0;
    float textHeight = 0;
    for (const Line& line : lines) {
        const float em = emOf(line);
        float x = (width - widthOf(line)) * shareOf(horizontal_);
        for (const Piece& piece : joined(line)) {
            // The piece gets the old x as its left edge, while x moves on to where the next piece
            // starts.
            Node* node = nodeOf(piece, {std::exchange(x, x + piece.size.width), top}, em);
            body_->addChild(node);
            if (!piece.span->style.link.empty()) links_.push_back({node, piece.span->style.link});
        }
        // Each line overwrites this, so the last one counts: its full height below its own top,
        // without the pitch and spacing that would lead to a further line.
        textHeight = em * TextLayout::kLineHeight - top;
        top -= em * TextLayout::kLinePitch + lineSpacing_;
    }

    const float height = box_.height > 0 ? box_.height : textHeight;
    // Naming Node bypasses virtual dispatch, so no override of the setter can lead back into a
    // rebuild.
    Node::setContentSize({width, height});
    // The lines hang down from the body's origin. With a height of 100, a text of 60 and a share
    // of 0.5 the body sits at 80, and the text reaches from 80 to 20.
    body_->setPositionY(height - (height - textHeight) * shareOf(vertical_));
}

const RichText::Link* RichText::linkAt(Vec2 world) const {
    const auto link = std::ranges::find_if(links_, [world](const Link& each) {
        return each.node && each.node->covers(world) && each.node->isExposedAt(world);
    });
    return link == links_.end() ? nullptr : &*link;
}

void RichText::follow(const Touch& touch) {
    const Link* link = linkAt(touch.location);
    // The touch has to start and end on the same entry. A link that is broken over two lines has
    // an entry for each part, so sliding from one to the other does not open it.
    if (!link || link != linkAt(touch.start)) return;
    // Copied, so that the handler may change this node.
    const std::string address = link->address;
    // The handler is copied as well, so it stays alive while it runs even if it sets another one.
    // Only without a handler does the address go to the display.
    if (const auto onLink = onLink_) return onLink(address);
    display().openUrl(address);
}

}  // namespace engine
