/*
 * Collects triangles as projected vertices and groups them into batches that share material, clip
 * and depth. Each shape appends its vertices and lengthens the last batch or starts another; clips
 * point to their parents by index, and a stencil clip keeps the batches of its own mask. Once
 * everything is recorded, joinBatches() merges masks and batches while keeping the order of what
 * overlaps, so sorting by depth has to come first. Batches name their vertices by index, so
 * vertices in use must stay where they are.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

/// With premultiplied alpha, light that covers nothing is added: additive drawing needs no blend state of its own.
Colour premultiplied(Colour colour, bool additive) {
    return (colour * Colour{colour.a, colour.a, colour.a}).withAlpha(additive ? 0 : colour.a);
}

Vec2 flattened(const DrawList::Vertex& vertex) {
    return Vec2{vertex.position.x, vertex.position.y} / vertex.position.w;
}

Rect boundsOf(std::span<const DrawList::Vertex> vertices) {
    if (vertices.empty()) return {};
    Vec2 low = flattened(vertices.front());
    Vec2 high = low;
    for (const DrawList::Vertex& vertex : vertices) {
        const Vec2 point = flattened(vertex);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

// The additive flag need not match, because it is already part of the vertex colours. Clip and
// depth are left to the callers.
bool paintAlike(const Material& a, const Material& b) {
    return a.texture == b.texture && a.shader == b.shader && a.secondTexture == b.secondTexture;
}

/// A run of a batch's triangles that lie near each other.
struct Piece {
    DrawList::Batch batch;
    Rect bounds;
    /// Which of the joined batches it goes into.
    int place = 0;
};

/// A batch that leaps across the screen would otherwise seem to cover all that lies in between.
void cutIntoPieces(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices,
                   std::vector<Piece>& pieces) {
    // A triangle continues the current piece while it lies less than 30 from the piece's bounds on
    // both axes; one that is 40 away starts the next.
    constexpr float kLeap = 30;
    for (int first = 0; first < batch.vertexCount; first += 3) {
        const Rect bounds = boundsOf(vertices.subspan(first, 3));
        const Rect around =
            Rect::around(bounds.centre(), {bounds.size.width + 2 * kLeap, bounds.size.height + 2 * kLeap});
        // The first triangle always starts a piece, since the last one in the list may belong to
        // an earlier batch.
        if (first == 0 || !overlap(pieces.back().bounds, around)) {
            pieces.push_back({{batch.material, batch.clip, batch.depth, batch.firstVertex + first, 0}, bounds});
        }
        Piece& piece = pieces.back();
        piece.bounds = piece.bounds.including(bounds.origin).including({bounds.right(), bounds.top()});
        piece.batch.vertexCount += 3;
    }
}

/// Where the three slices of one axis begin and end. Borders that do not fit shrink together.
std::array<float, 4> sliceEdges(float start, float length, float lowBorder, float highBorder) {
    // Borders of 30 and 10 on a length of 20 are halved: the edges lie at 0, 15, 15 and 20, and
    // the middle slice is empty.
    const float fit = lowBorder + highBorder > length ? length / (lowBorder + highBorder) : 1;
    return {start, start + lowBorder * fit, start + length - highBorder * fit, start + length};
}

}  // namespace

void DrawList::reset(const Rect& area) {
    area_ = area;
    vertices_.clear();
    batches_.clear();
    clips_.clear();
    clip_ = kNoClip;
    depth_ = 0;
}

void DrawList::addFan(const Material& material, const Transform& transform, std::span<const Corner> corners) {
    if (corners.size() < 3) return;
    const auto vertexOf = [&](const Corner& corner) {
        return Vertex{transform.project(corner.position), corner.uv, premultiplied(corner.colour, material.additive)};
    };
    const std::size_t first = vertices_.size();
    const Vertex hub = vertexOf(corners[0]);
    Vertex previous = vertexOf(corners[1]);
    for (const Corner& corner : corners.subspan(2)) {
        const Vertex next = vertexOf(corner);
        // Corners 0, 1, 2, 3 give the triangles 0-1-2 and 0-2-3, so a rectangle takes six
        // vertices.
        vertices_.insert(vertices_.end(), {hub, std::exchange(previous, next), next});
    }
    // A shape wholly outside the current bounds is taken back before any batch refers to its
    // vertices.
    if (boundsFrom(first).intersection(currentBounds()).size.isEmpty()) return vertices_.resize(first);
    extendBatch(material, static_cast<int>(first));
}

Rect DrawList::boundsFrom(std::size_t firstVertex) const { return boundsOf(std::span(vertices_).subspan(firstVertex)); }

std::span<const DrawList::Vertex> DrawList::verticesOf(const Batch& batch) const {
    return std::span(vertices_).subspan(batch.firstVertex, batch.vertexCount);
}

void DrawList::extendBatch(const Material& material, int firstVertex) {
    const int count = static_cast<int>(vertices_.size()) - firstVertex;
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        // A stencil drawn in between leaves its vertices behind the last batch. Material and clip
        // may then match again, but the run is broken and a new batch must start.
        const bool adjoins = last.firstVertex + last.vertexCount == firstVertex;
        if (paintAlike(last.material, material) && adjoins && last.clip == clip_ && last.depth == depth_) {
            last.vertexCount += count;
            return;
        }
    }
    batches_.push_back({material, clip_, depth_, firstVertex, count});
}

void DrawList::addRect(const Material& material, const Transform& transform, const Rect& rect, const Rect& uv,
                       Colour colour) {
    const Corner corners[] = {{rect.origin, uv.origin, colour},
                              {{rect.right(), rect.bottom()}, {uv.right(), uv.bottom()}, colour},
                              {{rect.right(), rect.top()}, {uv.right(), uv.top()}, colour},
                              {{rect.left(), rect.top()}, {uv.left(), uv.top()}, colour}};
    addFan(material, transform, corners);
}

// The centre is given in fractions of the frame, and the borders keep their source size. With a
// frame 60 wide and a centre from 0.25 to 0.75, a rectangle 100 wide is cut at 0, 15, 85 and 100,
// while u stays at 0, 0.25, 0.75 and 1.
void DrawList::addNineSlice(const Material& material, const Transform& transform, const Rect& rect,
                            const SpriteFrame& frame, const Rect& centre, Colour colour) {
    const Size source = frame.size();
    const auto x =
        sliceEdges(rect.left(), rect.size.width, centre.left() * source.width, (1 - centre.right()) * source.width);
    const auto y = sliceEdges(rect.bottom(), rect.size.height, centre.bottom() * source.height,
                              (1 - centre.top()) * source.height);
    const float u[] = {0, centre.left(), centre.right(), 1};
    const float v[] = {0, centre.bottom(), centre.top(), 1};
    const auto corner = [&](int column, int row) {
        return Corner{{x[column], y[row]}, frame.uvAt({u[column], v[row]}), colour};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Corner slice[] = {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                    corner(column, row + 1)};
            addFan(material, transform, slice);
        }
    }
}

void DrawList::pushClip(const Rect& worldBounds) {
    // Cut down to the current bounds, so a nested clip never shows more than the one around it.
    clips_.push_back({clip_, worldBounds.intersection(currentBounds())});
    clip_ = static_cast<int>(clips_.size()) - 1;
}

// The batches are set aside while the mask is drawn, so that its own gather apart; its vertices go
// into the common array. The new clip is added only afterwards, so the mask itself is drawn under
// the outer clip.
void DrawList::pushStencilClip(bool inverted, float alphaThreshold, const std::function<void()>& drawStencil) {
    const std::size_t firstVertex = vertices_.size();
    std::vector<Batch> setAside = std::exchange(batches_, {});
    drawStencil();
    std::vector<Batch> stencil = std::exchange(batches_, std::move(setAside));

    // An inverted mask shows what lies outside it, so its extent cannot narrow the bounds.
    const Rect bounds = inverted ? currentBounds() : boundsFrom(firstVertex).intersection(currentBounds());
    clips_.push_back({clip_, bounds, true, inverted, alphaThreshold, std::move(stencil)});
    clip_ = static_cast<int>(clips_.size()) - 1;
}

// Stable, so batches of equal depth keep the order in which they were drawn.
void DrawList::sortByDepth() { std::ranges::stable_sort(batches_, {}, &Batch::depth); }

// Lets stencil clips that lie apart share one clip and one mask, so that their contents can be
// joined as well. For a row of round portraits, the first one's clip becomes the host: it takes
// over the masks of the others, its bounds grow to hold them all, and their batches are redirected
// to it.
void DrawList::shareStencils() {
    // Only masks that hold nothing clipped of their own; each content's bounds is what it draws, before clipping.
    std::vector<Rect> content(clips_.size());
    std::vector<bool> candidate(clips_.size());
    for (std::size_t index = 0; index < clips_.size(); ++index) {
        const Clip& clip = clips_[index];
        candidate[index] = clip.hasStencil && !clip.inverted && !clip.stencil.empty();
    }
    for (const Clip& clip : clips_) {
        // Children name their parent by index, and only batches are redirected below, so a clip
        // with children must stay as it is.
        if (clip.parent != kNoClip) candidate[clip.parent] = false;
    }
    for (const Batch& batch : batches_) {
        if (batch.clip == kNoClip) continue;
        const Rect bounds = boundsOf(verticesOf(batch));
        Rect& around = content[batch.clip];
        around =
            around.size.isEmpty() ? bounds : around.including(bounds.origin).including({bounds.right(), bounds.top()});
    }

    // A mask joins a group when nothing of either reaches into the other's area, so each still shows only its own.
    constexpr float kMargin = 2;
    const auto grown = [](const Rect& rect) {
        return Rect::around(rect.centre(), {rect.size.width + 2 * kMargin, rect.size.height + 2 * kMargin});
    };
    std::vector<std::vector<int>> groups;
    std::vector<int> groupOf(clips_.size(), kNoClip);
    for (int index = 0; index < std::ssize(clips_); ++index) {
        if (!candidate[index]) continue;
        const Clip& clip = clips_[index];
        const auto fits = [&](const std::vector<int>& group) {
            const Clip& first = clips_[group.front()];
            // The host's parent and threshold will stand for the whole group, so they must be
            // equal.
            if (first.parent != clip.parent || first.alphaThreshold != clip.alphaThreshold) return false;
            return std::ranges::none_of(group, [&](int member) {
                return overlap(grown(content[index]), clips_[member].bounds) ||
                       overlap(grown(content[member]), clip.bounds) || overlap(clips_[member].bounds, clip.bounds);
            });
        };
        const auto group = std::ranges::find_if(groups, fits);
        if (group == groups.end()) {
            groups.push_back({index});
        } else {
            group->push_back(index);
        }
    }

    for (const std::vector<int>& group : groups) {
        if (group.size() < 2) continue;
        const int host = group.front();
        std::vector<Batch> stencil;
        Rect bounds = clips_[host].bounds;
        for (const int member : group) {
            Clip& clip = clips_[member];
            if (member != host) {
                bounds = bounds.including(clip.bounds.origin).including({clip.bounds.right(), clip.bounds.top()});
                groupOf[member] = host;
            }
            for (Batch& batch : clip.stencil) stencil.push_back(batch);
            if (member != host) clip.stencil.clear();
        }
        // Masks that paint alike become one run, so the group's mask takes one pass.
        std::vector<Batch> joined;
        for (const Batch& batch : stencil) {
            auto alike = std::ranges::find_if(
                joined, [&](const Batch& other) { return paintAlike(other.material, batch.material); });
            if (alike == joined.end()) {
                joined.push_back({batch.material, batch.clip, batch.depth, 0, 0});
            }
        }
        for (Batch& target : joined) {
            target.firstVertex = static_cast<int>(vertices_.size());
            for (const Batch& batch : stencil) {
                if (!paintAlike(target.material, batch.material)) continue;
                // Copied out first, because inserting may move the very vertices that are being
                // read.
                const std::vector<Vertex> run(verticesOf(batch).begin(), verticesOf(batch).end());
                vertices_.insert(vertices_.end(), run.begin(), run.end());
                target.vertexCount += batch.vertexCount;
            }
        }
        clips_[host].stencil = std::move(joined);
        clips_[host].bounds = bounds;
    }
    for (Batch& batch : batches_) {
        // Hosts and clips outside any group have no entry here and keep their index.
        if (batch.clip != kNoClip && groupOf[batch.clip] != kNoClip) batch.clip = groupOf[batch.clip];
    }
}

// Merges batches that paint alike even when others were drawn between them, as long as nothing
// changes places with something it overlaps. Take pieces A, B and C, where A and C share a
// texture: if C lies clear of B it joins A and two batches remain; if it overlaps B it needs a
// third. Each piece is compared with the earlier ones, so the cost can grow with the square of
// their number.
void DrawList::joinBatches() {
    shareStencils();
    std::vector<Piece> pieces;
    for (const Batch& batch : batches_) cutIntoPieces(batch, verticesOf(batch), pieces);

    std::vector<Batch> joined;
    for (Piece& piece : pieces) {
        const Batch& batch = piece.batch;
        const std::span<Piece> placed(pieces.data(), &piece);
        int topBelow = -1;
        for (const Piece& earlier : placed | std::views::reverse) {
            if (earlier.place > topBelow && overlap(earlier.bounds, piece.bounds)) topBelow = earlier.place;
        }
        // The search starts at the topmost batch that the piece overlaps. Joining that one is
        // fine, because pieces keep their order within a batch.
        auto host = std::find_if(joined.begin() + std::max(topBelow, 0), joined.end(), [&](const Batch& other) {
            return other.clip == batch.clip && paintAlike(other.material, batch.material);
        });
        if (host == joined.end()) {
            // A clip is seldom shared. Drawn as early as may be, it leaves what lies on it free to join others.
            host = joined.insert(batch.clip == kNoClip ? joined.end() : joined.begin() + (topBelow + 1), batch);
            // Inserting in the middle moves the later batches up by one, and the places already
            // given out must follow.
            for (Piece& earlier : placed) earlier.place += earlier.place >= host - joined.begin();
        }
        piece.place = static_cast<int>(host - joined.begin());
    }

    // A batch is one run of vertices. The runs are laid anew behind the old ones, which the stencils still use.
    std::ranges::stable_sort(pieces, {}, &Piece::place);
    int end = static_cast<int>(vertices_.size());
    // Doubled at once, so that nothing is reallocated while vertices are copied within the array.
    // Of 300 vertices with 60 in stencils, at most 240 are copied, and the array is then trimmed
    // to 540.
    vertices_.resize(2 * vertices_.size());
    for (Batch& batch : joined) batch.vertexCount = 0;
    for (const Piece& piece : pieces) {
        Batch& batch = joined[piece.place];
        // The pieces are sorted by place, so those of one batch follow each other and the first
        // one fixes where its run begins.
        if (batch.vertexCount == 0) batch.firstVertex = end;
        std::ranges::copy(verticesOf(piece.batch), vertices_.begin() + end);
        batch.vertexCount += piece.batch.vertexCount;
        end += piece.batch.vertexCount;
    }
    vertices_.resize(end);
    batches_ = std::move(joined);
}

// Looks into the masks too, since a texture may occur only in a stencil.
bool DrawList::uses(const Texture* texture) const {
    const auto isAmong = [texture](const std::vector<Batch>& batches) {
        return std::ranges::any_of(batches, [texture](const Batch& batch) {
            return batch.material.texture == texture || batch.material.secondTexture == texture;
        });
    };
    return isAmong(batches_) || std::ranges::any_of(clips_, isAmong, &Clip::stencil);
}

}  // namespace engine
