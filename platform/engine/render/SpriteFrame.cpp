/*
 * Makes frames of whole textures and turns points in a frame into texture coordinates.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Renderer.h"

namespace engine {

SpriteFrame SpriteFrame::whole(std::shared_ptr<Texture> texture) {
    const Size size = texture ? texture->size() : Size{};
    return {std::move(texture), {{}, size}};
}

SpriteFrame SpriteFrame::fromImage(const Image& image) { return whole(renderer().createTexture(image)); }

Vec2 SpriteFrame::uvAt(Vec2 share) const {
    const Size sheet = texture->size();
    // Shares count upwards, pixels downwards: a frame 100 high at y 20 of a sheet 200 high gives
    // 0.6 at its bottom and 0.1 at its top.
    return {(area.origin.x + share.x * area.size.width) / sheet.width,
            (area.origin.y + (1 - share.y) * area.size.height) / sheet.height};
}

Rect SpriteFrame::uv() const {
    const Vec2 low = uvAt({0, 0});
    const Vec2 span = uvAt({1, 1}) - low;
    return {low, {span.x, span.y}};
}

}  // namespace engine
