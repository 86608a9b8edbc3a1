#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A window onto a larger inner area, anchored at its lower left corner. Its children live in that area, which hangs
/// from the top left. It follows drags, also those that start on a widget inside it, and the wheel. Disabled, neither
/// it nor the widgets inside it respond.
class ScrollView : public Widget {
public:
    enum class Direction { Vertical, Horizontal };

    /// Shows while there is something to scroll to.
    struct Bar {
        Colour colour;
        float width = 8;
        /// From the right edge, or from the bottom one.
        float inset = 6;
    };

    /// Points to a notch of the wheel.
    static constexpr float kWheelStep = 130;

    ScrollView(Size size, Direction direction);

    Direction getDirection() const { return direction_; }
    /// Whether it can be pulled past its ends, and springs back.
    void setBounces(bool bounces) { bounces_ = bounces; }
    /// Whether the player can scroll it; the widgets inside respond either way.
    void setScrollable(bool scrollable) { scrollable_ = scrollable; }
    void setBar(std::optional<Bar> bar) { bar_ = bar; }
    /// Called when it comes to rest after a drag, the wheel or a timed scroll; not after a jump.
    void setOnScrollEnded(std::function<void()> onEnded) { onScrollEnded_ = std::move(onEnded); }

    /// Never smaller than the view.
    Size getInnerSize() const { return inner_->getContentSize(); }
    void setInnerSize(Size size);
    void setInnerWidth(float width) { setInnerSize({width, askedSize_.height}); }
    void setInnerHeight(float height) { setInnerSize({askedSize_.width, height}); }

    // The offset is how far it is scrolled from its start, the top or the left. Without a time these jump.

    float getOffset() const { return offset_; }
    float getMaxOffset() const;
    void scrollTo(float offset, float seconds = 0);
    void scrollToPercent(float percent, float seconds = 0) { scrollTo(getMaxOffset() * percent / 100, seconds); }
    void scrollToStart(float seconds = 0) { scrollTo(0, seconds); }
    void scrollToEnd(float seconds = 0) { scrollTo(getMaxOffset(), seconds); }
    bool isScrolling() const { return motion_ != Motion::Resting; }

    void setContentSize(Size size) override;
    using Node::addChild;
    void addChild(Node* child, int zOrder) override { inner_->addChild(child, zOrder); }
    void removeChild(Node* child, bool cleanup = true) override { inner_->removeChild(child, cleanup); }
    void removeAllChildren() override { inner_->removeAllChildren(); }
    const std::vector<RefPtr<Node>>& getChildren() const override { return inner_->getChildren(); }

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override { interceptTouch(phase, touch); }
    bool interceptTouch(TouchPhase phase, const Touch& touch) override;
    void animate(float seconds) override;
    void drawTree(DrawList& list, const DrawState& state) override;
    bool clipsAway(Vec2 world) const override { return !covers(world); }

private:
    /// Held is a touch that has stopped it but not yet dragged it; Travelling is on its way to a known offset.
    enum class Motion { Resting, Held, Dragged, Gliding, Travelling };

    struct Journey {
        float from = 0;
        float to = 0;
        float duration = 0;
        float elapsed = 0;
    };

    bool isVertical() const { return direction_ == Direction::Vertical; }
    float lengthOf(Size size) const { return isVertical() ? size.height : size.width; }
    /// The change of offset that makes the content follow a finger between two world points.
    float pull(Vec2 from, Vec2 to) const;
    float withinEnds(float offset) const;
    void setOffset(float offset);
    void setMotion(Motion motion);
    void drag(float distance);
    bool turnWheel(Vec2 location, Vec2 notches);
    void glide(float seconds);
    void travel(float seconds);
    void comeToRest();
    void drawBar(DrawList& list, const DrawState& state) const;

    Direction direction_;
    RefPtr<Node> inner_;
    Size askedSize_;
    std::optional<Bar> bar_;
    std::function<void()> onScrollEnded_;
    bool bounces_ = false;
    bool scrollable_ = true;

    Motion motion_ = Motion::Resting;
    float offset_ = 0;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    Journey journey_;
};

}  // namespace engine
