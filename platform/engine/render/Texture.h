#pragma once

#include "engine/render/Image.h"

namespace engine {

/// An image that the renderer can draw. Shared by everything that shows it.
class Texture {
public:
    explicit Texture(Size size) : size_(size) {}
    virtual ~Texture() = default;

    Size size() const { return size_; }
    /// Overwrites the pixels from (x, y), counted from the top left.
    virtual void update(int /*x*/, int /*y*/, const Image&) {}
    /// Takes the memory for the pixels now, which a texture made without them takes at its first update or draw.
    virtual void reserve() {}

private:
    Size size_;
};

}  // namespace engine
