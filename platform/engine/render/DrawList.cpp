#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>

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

/// Where the three slices of one axis begin and end. Borders that do not fit shrink together.
std::array<float, 4> sliceEdges(float start, float length, float lowBorder, float highBorder) {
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
        vertices_.insert(vertices_.end(), {hub, std::exchange(previous, next), next});
    }
    if (boundsFrom(first).intersection(currentBounds()).size.isEmpty()) return vertices_.resize(first);
    extendBatch(material, static_cast<int>(first));
}

Rect DrawList::boundsFrom(std::size_t firstVertex) const {
    if (firstVertex >= vertices_.size()) return {};
    Rect bounds{flattened(vertices_[firstVertex]), {}};
    for (const Vertex& vertex : std::span(vertices_).subspan(firstVertex)) bounds = bounds.including(flattened(vertex));
    return bounds;
}

void DrawList::extendBatch(const Material& material, int firstVertex) {
    const int count = static_cast<int>(vertices_.size()) - firstVertex;
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        const bool paintsAlike = last.material.texture == material.texture && last.material.shader == material.shader &&
                                 last.material.secondTexture == material.secondTexture;
        const bool adjoins = last.firstVertex + last.vertexCount == firstVertex;
        if (paintsAlike && adjoins && last.clip == clip_ && last.depth == depth_) {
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
    clips_.push_back({clip_, worldBounds.intersection(currentBounds())});
    clip_ = static_cast<int>(clips_.size()) - 1;
}

void DrawList::pushStencilClip(bool inverted, float alphaThreshold, const std::function<void()>& drawStencil) {
    const std::size_t firstVertex = vertices_.size();
    std::vector<Batch> setAside = std::exchange(batches_, {});
    drawStencil();
    std::vector<Batch> stencil = std::exchange(batches_, std::move(setAside));

    const Rect bounds = inverted ? currentBounds() : boundsFrom(firstVertex).intersection(currentBounds());
    clips_.push_back({clip_, bounds, true, inverted, alphaThreshold, std::move(stencil)});
    clip_ = static_cast<int>(clips_.size()) - 1;
}

void DrawList::sortByDepth() { std::ranges::stable_sort(batches_, {}, &Batch::depth); }

}  // namespace engine
