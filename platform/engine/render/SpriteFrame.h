#pragma once

#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

class Texture;
struct Image;

/// A rectangle of a texture. An empty frame draws nothing.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    /// In pixels, from the texture's top left.
    Rect area;

    static SpriteFrame whole(std::shared_ptr<Texture> texture);
    static SpriteFrame fromImage(const Image& image);

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return area.size; }
    /// The texture coordinates of a point given in shares of the frame, from its lower left.
    Vec2 uvAt(Vec2 share) const;
    /// From the lower left corner to the upper right one.
    Rect uv() const;
};

}  // namespace engine
