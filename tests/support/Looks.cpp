#include "support/Looks.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "framework/ZPopup.h"
#include "framework/ZWidget.h"

namespace support {

using namespace engine;

namespace {

// The screen is looked at in squares of this side. A bare part smaller than kLeastBare of the screen is a seam
// between two pictures, not a strip; one larger than kMostBare is a popup's dark backdrop over nothing, on purpose.
constexpr float kCell = 12;
constexpr float kLeastBare = 0.005f;
constexpr float kMostBare = 0.3f;
// What is painted at least this opaque hides what lies below; a popup's dimming does not.
constexpr int kHiding = 230;
// Texts fainter than this are fading; art fainter than kHidingArt does not hide them.
constexpr float kSeen = 0.5f;
constexpr float kHidingArt = 0.9f;
// A text or a button may reach this far past an edge, for its outline or its shadow.
constexpr float kSlack = 3;

std::string printed(const char* format, ...) {
    char text[512];
    va_list values;
    va_start(values, format);
    std::vsnprintf(text, sizeof text, format, values);
    va_end(values);
    return text;
}

Vec2 flattened(const DrawList::Vertex& vertex) {
    return Vec2{vertex.position.x, vertex.position.y} / vertex.position.w;
}

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float ab = cross(a, b, p);
    const float bc = cross(b, c, p);
    const float ca = cross(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

std::string where(const Rect& r) {
    return printed("%.0f x %.0f at (%.0f, %.0f)", r.size.width, r.size.height, r.left(), r.bottom());
}

/// Whether a node hands its opacity down is not known from outside: what holds it is taken to fade it, but for a
/// colour layer, which fades only itself.
float seenOpacity(const Node& node) {
    float opacity = static_cast<float>(node.getOpacity()) / 255;
    for (const Node* outer = node.getParent(); outer; outer = outer->getParent()) {
        if (!dynamic_cast<const Layer*>(outer)) opacity *= static_cast<float>(outer->getOpacity()) / 255;
    }
    return opacity;
}

std::string nameOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return '"' + label->getText() + '"';
    for (const Node* outer = &node; outer; outer = outer->getParent()) {
        if (!outer->getName().empty()) return outer == &node ? outer->getName() : "a part of " + outer->getName();
    }
    return "a nameless node";
}

/// Where the first, the middle and the last letter of a shown text stand, in world space; none for a text that
/// does not show.
std::vector<Vec2> lettersOf(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (!label || label->getText().find_first_not_of(' ') == std::string::npos || seenOpacity(*label) < kSeen) {
        return {};
    }
    std::vector<int> characters;
    for (const TextLayout::Line& line : label->layout().lines) {
        for (const TextLayout::Glyph& glyph : line.glyphs) characters.push_back(glyph.character);
    }
    if (characters.empty()) return {};
    std::vector<Vec2> letters;
    for (const int character : {characters.front(), characters[characters.size() / 2], characters.back()}) {
        if (const auto centre = label->letterCentre(character)) letters.push_back(label->toWorld(*centre));
    }
    // A letter that a scroll view or a mask cuts away is not shown; nor is any of a text that is not visible.
    if (!std::ranges::all_of(letters, [label](Vec2 letter) { return label->isExposedAt(letter); })) return {};
    return letters;
}

bool isWithin(const Node& node, const Node& outer) {
    for (const Node* each = &node; each; each = each->getParent()) {
        if (each == &outer) return true;
    }
    return false;
}

/// What a node is a part of: the nearest control, widget, popup or the overlay that holds it; else the scene.
const Node* ownerOf(const Node& node) {
    for (const Node* outer = node.getParent(); outer; outer = outer->getParent()) {
        if (dynamic_cast<const Widget*>(outer) || dynamic_cast<const ZLayer::ZWidget*>(outer) ||
            dynamic_cast<const ZLayer::ZPopup*>(outer) || outer == stage().overlay()) {
            return outer;
        }
    }
    return stage().runningScene();
}

/// A picture of the text's own: of the control, widget or popup that it is a part of. A dimming, a spotlight, a
/// panel that slides over or a flight of coins from elsewhere passes over a text on purpose; a backdrop that large
/// has holes. Only the picture's bounds are known here, not where it is clear, so a frame around a text counts too.
bool isOwnArt(const Node& art, const Node& text) {
    const auto* sprite = dynamic_cast<const Sprite*>(&art);
    if (!sprite || !sprite->getFrame() || seenOpacity(art) < kHidingArt) return false;
    const Rect bounds = art.getWorldBounds();
    if (bounds.size.width * bounds.size.height > visibleSize().width * visibleSize().height / 4) return false;
    return isWithin(text, art) || ownerOf(art) == ownerOf(text);
}

}  // namespace

std::vector<std::string> bareAreas(const DrawList& list) {
    const Rect area = list.area();
    const int columns = static_cast<int>(std::ceil(area.size.width / kCell));
    const int rows = static_cast<int>(std::ceil(area.size.height / kCell));
    std::vector<char> painted(static_cast<std::size_t>(columns * rows), 0);
    const auto cellCentre = [&](int column, int row) {
        return area.origin +
               Vec2{(static_cast<float>(column) + 0.5f) * kCell, (static_cast<float>(row) + 0.5f) * kCell};
    };
    for (const DrawList::Batch& batch : list.batches()) {
        const Rect clip = batch.clip == DrawList::kNoClip ? area : list.clips()[batch.clip].bounds.intersection(area);
        for (int first = batch.firstVertex; first + 2 < batch.firstVertex + batch.vertexCount; first += 3) {
            const DrawList::Vertex* corner = &list.vertices()[first];
            if (std::min({corner[0].premultiplied.a, corner[1].premultiplied.a, corner[2].premultiplied.a}) < kHiding) {
                continue;
            }
            const Vec2 a = flattened(corner[0]);
            const Vec2 b = flattened(corner[1]);
            const Vec2 c = flattened(corner[2]);
            const Rect bounds = Rect{a, {}}.including(b).including(c).intersection(clip);
            const auto cell = [&](float at, float from, int count) {
                return std::clamp(static_cast<int>(std::floor((at - from) / kCell)), 0, count - 1);
            };
            for (int row = cell(bounds.bottom(), area.bottom(), rows); row <= cell(bounds.top(), area.bottom(), rows);
                 ++row) {
                for (int column = cell(bounds.left(), area.left(), columns);
                     column <= cell(bounds.right(), area.left(), columns); ++column) {
                    const Vec2 centre = cellCentre(column, row);
                    if (bounds.contains(centre) && inTriangle(centre, a, b, c)) painted[row * columns + column] = 1;
                }
            }
        }
    }

    // Each bare region that is more than a seam, with the edges of the screen that it runs along.
    std::vector<std::string> found;
    std::vector<int> pending;
    for (int start = 0; start < columns * rows; ++start) {
        if (painted[start]) continue;
        int count = 0;
        int low[2] = {columns, rows};
        int high[2] = {-1, -1};
        for (pending = {start}, painted[start] = 1; !pending.empty();) {
            const int at = pending.back();
            pending.pop_back();
            const int column = at % columns;
            const int row = at / columns;
            ++count;
            low[0] = std::min(low[0], column), low[1] = std::min(low[1], row);
            high[0] = std::max(high[0], column), high[1] = std::max(high[1], row);
            const auto visit = [&](int c, int r) {
                if (c < 0 || r < 0 || c >= columns || r >= rows || painted[r * columns + c]) return;
                painted[r * columns + c] = 1;
                pending.push_back(r * columns + c);
            };
            visit(column - 1, row), visit(column + 1, row), visit(column, row - 1), visit(column, row + 1);
        }
        const float share = static_cast<float>(count) / static_cast<float>(columns * rows);
        if (share < kLeastBare || share > kMostBare) continue;
        const Rect bounds{
            area.origin + Vec2{static_cast<float>(low[0]) * kCell, static_cast<float>(low[1]) * kCell},
            {static_cast<float>(high[0] - low[0] + 1) * kCell, static_cast<float>(high[1] - low[1] + 1) * kCell}};
        std::string edges;
        for (const auto& [touches, edge] :
             {std::pair{high[1] == rows - 1, "top"}, std::pair{low[1] == 0, "bottom"}, std::pair{low[0] == 0, "left"},
              std::pair{high[0] == columns - 1, "right"}}) {
            if (touches) edges += std::string(edges.empty() ? ", at the " : ", ") + edge;
        }
        found.push_back(printed("nothing is painted over %.1f%% of the screen, within %s%s", share * 100,
                                where(bounds).c_str(), edges.c_str()));
    }
    return found;
}

std::vector<std::string> coveredTexts() {
    std::vector<std::string> found;
    const std::vector<Node*> nodes = stage().nodesFromTop();
    for (auto text = nodes.begin(); text != nodes.end(); ++text) {
        const std::vector<Vec2> letters = lettersOf(**text);
        if (letters.empty()) continue;
        for (auto art = nodes.begin(); art != text; ++art) {
            if (!isOwnArt(**art, **text)) continue;
            const Rect bounds = (*art)->getWorldBounds();
            const auto hidden = std::ranges::count_if(
                letters, [&](Vec2 letter) { return bounds.contains(letter) && (*art)->isExposedAt(letter); });
            if (hidden < 2) continue;
            found.push_back(nameOf(**text) + " is drawn over by " + nameOf(**art));
            break;
        }
    }
    return found;
}

std::vector<std::string> misplacedNodes() {
    std::vector<std::string> found;
    const Rect safe = stage().safeArea();
    const Rect screen{{}, visibleSize()};
    // What lies wholly off the screen waits there to slide in; what the edge cuts shows in part.
    const auto reach = [&](const Rect& r) {
        const float off = std::max({screen.left() - r.left(), r.right() - screen.right(), screen.bottom() - r.bottom(),
                                    r.top() - screen.top()});
        const bool isCut = screen.contains(r.origin) || screen.contains({r.right(), r.top()}) ||
                           screen.contains({r.left(), r.top()}) || screen.contains({r.right(), r.bottom()});
        if (off > kSlack) return isCut ? printed("is cut %.0f by the edge of the screen", off) : std::string{};
        const float under = std::max(safe.left() - r.left(), r.right() - safe.right());
        if (under > kSlack) return printed("reaches %.0f under the cut-out", under);
        return std::string{};
    };
    for (Node* node : stage().nodesFromTop()) {
        std::string fault;
        if (const std::vector<Vec2> letters = lettersOf(*node); !letters.empty()) {
            Rect span{letters.front(), {}};
            for (const Vec2 letter : letters) span = span.including(letter);
            fault = reach(span);
        } else if (const auto* button = dynamic_cast<const Widget*>(node); button && button->isEnabled() &&
                                                                           !dynamic_cast<const ScrollView*>(node) &&
                                                                           seenOpacity(*node) >= kSeen) {
            const Rect bounds = node->getWorldBounds();
            const bool shows = node->isExposedAt(bounds.centre()) && screen.contains(bounds.centre());
            // A button the size of the screen is a catcher of stray taps, not something to press.
            if (shows && bounds.size.width * bounds.size.height < screen.size.width * screen.size.height / 4) {
                fault = reach(bounds);
            }
        }
        if (!fault.empty()) found.push_back(nameOf(*node) + ' ' + fault);
    }
    return found;
}

void outlineCutOut(Image& picture, int inset) {
    if (inset <= 0 || picture.format != Image::Format::Rgba) return;
    const auto paint = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
        std::uint8_t* pixel = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
        const std::uint8_t magenta[4] = {255, 0, 255, 255};
        std::copy(magenta, magenta + 4, pixel);
    };
    // The edge of the safe area, dashed.
    for (int y = 0; y < picture.height; ++y) {
        if (y / 8 % 2 == 0) paint(inset, y), paint(inset - 1, y);
    }
    // The camera's notch: a rounded bar in the middle of the strip.
    const float halfHeight = static_cast<float>(picture.height) / 8;
    const float radius = static_cast<float>(inset) * 0.35f;
    const Vec2 middle{static_cast<float>(inset) * 0.45f, static_cast<float>(picture.height) / 2};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < inset; ++x) {
            const float dy = std::max(0.f, std::abs(static_cast<float>(y) - middle.y) - (halfHeight - radius));
            const float distance = std::hypot(static_cast<float>(x) - middle.x, dy);
            if (std::abs(distance - radius) < 1.5f) paint(x, y);
        }
    }
}

}  // namespace support
