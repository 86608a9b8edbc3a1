#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

/// Turns draw lists into pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// An image without pixels gives a texture of its size, to be filled by `update`.
    virtual std::shared_ptr<Texture> createTexture(const Image& image) = 0;
    /// Draws into the window, the list's area filling `viewport` (pixels).
    virtual void draw(const DrawList& list, const Rect& viewport) = 0;
    /// Draws into a new image, on black or on nothing.
    virtual Image capture(const DrawList& list, int width, int height, bool opaque) = 0;
    /// Does one piece of what first draws would otherwise do, and shows nothing; false once nothing is left. For the
    /// time a frame waits on pictures.
    virtual bool prepareOne() { return false; }
};

/// The back end that draws nothing, for running the game without a window.
class NullRenderer final : public Renderer {
public:
    std::shared_ptr<Texture> createTexture(const Image& image) override {
        return std::make_shared<Texture>(image.size());
    }
    void draw(const DrawList&, const Rect&) override {}
    Image capture(const DrawList&, int width, int height, bool) override { return Image::blank(width, height); }
};

/// The OpenGL ES 2 back end. The context must be current, and outlive it and its textures.
std::unique_ptr<Renderer> createGlesRenderer();

Renderer& renderer();

}  // namespace engine
