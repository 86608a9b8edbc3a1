#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a share of a picture, stretched to the content size and anchored at its centre.
class Progress : public Node {
public:
    /// Radial shapes start at twelve o'clock.
    enum class Shape { FromLeft, FromBottom, Clockwise, Anticlockwise };

    Progress(SpriteFrame frame, Shape shape);

    float getPercentage() const { return percentage_; }
    /// Clamped to 0 to 100.
    void setPercentage(float percentage);
    void setFrame(SpriteFrame frame) { frame_ = std::move(frame); }

    /// An action to run on this node. It starts from wherever the node stands when the action begins.
    Action progressTo(float seconds, float to);

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    /// Of the part that shows, in shares of the content.
    std::vector<Vec2> outline() const;

    SpriteFrame frame_;
    Shape shape_;
    float percentage_ = 0;
};

}  // namespace engine
