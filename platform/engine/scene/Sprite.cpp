/*
 * Draws one picture over the node's content box, plain or as a nine-slice. Every way of changing
 * the picture ends in setFrame, which also settles the size, while flips, shader and blending are
 * only stored and take effect in draw.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/render/Shader.h"

namespace engine {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite::Sprite(SpriteFrame frame) : Sprite() { setFrame(std::move(frame)); }

Sprite* Sprite::fromFrame(const std::string& frameName) { return make<Sprite>(pictures().frame(frameName)); }

Sprite* Sprite::fromFile(const std::string& path) { return make<Sprite>(pictures().file(path)); }

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    // Calls the base version on purpose: the override would mark the size as the sprite's own, and
    // later frames could no longer change it.
    if (!hasOwnSize_) Node::setContentSize(frame_.size());
}

void Sprite::setFrame(const std::string& frameName) { setFrame(pictures().frame(frameName)); }

void Sprite::setFile(const std::string& path) { setFrame(pictures().file(path)); }

void Sprite::setContentSize(Size size) {
    hasOwnSize_ = true;
    Node::setContentSize(size);
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
    flippedX_ = horizontally;
    flippedY_ = vertically;
}

// Uses the same slot as setShader, so either setting replaces any custom shader and drops its
// second texture.
void Sprite::setGreyscale(bool greyscale) { setShader(greyscale ? Shader::greyscale() : nullptr); }

void Sprite::setShader(std::shared_ptr<const Shader> shader, std::shared_ptr<Texture> second) {
    shader_ = std::move(shader);
    secondTexture_ = std::move(second);
}

void Sprite::draw(DrawList& list, const DrawState& state) {
    if (!frame_) return;
    const Size size = getContentSize();
    const Material material{frame_.texture.get(), secondTexture_.get(), shader_.get(), additive_};
    Transform transform = state.transform;
    if (flippedX_ || flippedY_) {
        // Mirroring about the origin would throw the picture out of its box, so it is moved back
        // by the full size. At a width of 100, x = 30 lands on 70.
        transform = transform * Transform::placement({flippedX_ ? size.width : 0, flippedY_ ? size.height : 0}, 0,
                                                     {flippedX_ ? -1 : 1, flippedY_ ? -1 : 1});
    }
    if (sliceCentre_) return list.addNineSlice(material, transform, {{}, size}, frame_, *sliceCentre_, state.tint);
    list.addRect(material, transform, {{}, size}, frame_.uv(), state.tint);
}

}  // namespace engine
