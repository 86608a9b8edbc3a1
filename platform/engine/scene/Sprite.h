#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Shader;

/// A picture, anchored at its centre and stretched to its content size. It keeps its frame when the sheet is unloaded.
class Sprite : public Node {
public:
    /// The centre of an even nine-slice.
    static constexpr Rect kMiddleThird{{1 / 3.f, 1 / 3.f}, {1 / 3.f, 1 / 3.f}};

    Sprite();
    explicit Sprite(SpriteFrame frame);

    // A frame or file that cannot be had is reported and gives an empty sprite, never null.
    static Sprite* fromFrame(const std::string& frameName);
    static Sprite* fromFile(const std::string& path);

    const SpriteFrame& getFrame() const { return frame_; }
    /// The sprite takes the frame's size, unless it was given a size of its own.
    void setFrame(SpriteFrame frame);
    void setFrame(const std::string& frameName);
    void setFile(const std::string& path);
    void setContentSize(Size size) override;

    /// Stretches only this part of the frame, given in shares of its size; the border keeps its thickness.
    void setNineSlice(const Rect& centre = kMiddleThird) { sliceCentre_ = centre; }
    void setFlipped(bool horizontally, bool vertically);
    void setAdditive(bool additive) { additive_ = additive; }
    void setGreyscale(bool greyscale);
    /// The shader reads the sprite's picture as "u_texture0" and the second one as "u_texture1".
    void setShader(std::shared_ptr<const Shader> shader, std::shared_ptr<Texture> second = nullptr);

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    SpriteFrame frame_;
    std::optional<Rect> sliceCentre_;
    std::shared_ptr<const Shader> shader_;
    std::shared_ptr<Texture> secondTexture_;
    bool hasOwnSize_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool additive_ = false;
};

}  // namespace engine
