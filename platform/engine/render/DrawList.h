#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/Transform.h"

namespace engine {

class Shader;
class Texture;
struct SpriteFrame;

/// What triangles are painted with. Without a texture they show their plain colour.
struct Material {
    const Texture* texture = nullptr;
    const Texture* secondTexture = nullptr;
    const Shader* shader = nullptr;
    bool additive = false;
};

struct Corner {
    Vec2 position;
    Vec2 uv;
    Colour colour;
};

/// One frame's triangles in world space, batched by material. Its pointers are good until the next sweep.
class DrawList {
public:
    static constexpr int kNoClip = -1;

    struct Vertex {
        Transform::Projected position;
        Vec2 uv;
        Colour premultiplied;
    };

    struct Batch {
        Material material;
        int clip;
        float depth;
        int firstVertex;
        int vertexCount;
    };

    /// Each batch names its clip, so batches can be reordered by depth without losing it.
    struct Clip {
        int parent;
        /// Nothing outside it is drawn; it lies within the parent's.
        Rect bounds;
        bool hasStencil = false;
        bool inverted = false;
        float alphaThreshold = -1;
        std::vector<Batch> stencil;
    };

    /// Empties the list for a picture of `area`.
    void reset(const Rect& area);

    /// The global z-order of what is added next.
    void setDepth(float depth) { depth_ = depth; }
    /// Triangles from the first corner to each later pair.
    void addFan(const Material& material, const Transform& transform, std::span<const Corner> corners);
    void addRect(const Material& material, const Transform& transform, const Rect& rect, const Rect& uv, Colour colour);
    void addNineSlice(const Material& material, const Transform& transform, const Rect& rect, const SpriteFrame& frame,
                      const Rect& centre, Colour colour);

    void pushClip(const Rect& worldBounds);
    /// What `drawStencil` adds becomes the clip's shape.
    void pushStencilClip(bool inverted, float alphaThreshold, const std::function<void()>& drawStencil);
    void popClip() { clip_ = clips_[clip_].parent; }

    /// Orders what was added so far by depth; what follows stays on top.
    void sortByDepth();
    /// Joins each batch to an earlier one that paints alike, unless something drawn in between lies under it. The
    /// picture stays the same. Nothing may be added afterwards.
    void joinBatches();
    bool uses(const Texture* texture) const;

    const Rect& area() const { return area_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Clip>& clips() const { return clips_; }

private:
    const Rect& currentBounds() const { return clip_ == kNoClip ? area_ : clips_[clip_].bounds; }
    Rect boundsFrom(std::size_t firstVertex) const;
    std::span<const Vertex> verticesOf(const Batch& batch) const;
    void extendBatch(const Material& material, int firstVertex);
    /// Lets masks that lie apart and clip nothing of each other's become one clip, painted in one pass.
    void shareStencils();

    Rect area_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Clip> clips_;
    int clip_ = kNoClip;
    float depth_ = 0;
};

}  // namespace engine
