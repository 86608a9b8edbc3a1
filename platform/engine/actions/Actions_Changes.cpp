/*
 * Builds the actions that change a node's properties or run a callback. Each factory packs a
 * `prepare` function into a Change and touches no node yet. When the action begins, `prepare`
 * reads the node as it is then and returns a step, and each seek turns the time into a share and
 * hands it to that step. So `begin` has to come before `seek`, and beginning again starts afresh
 * from the node's current state.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Shows a change at a share of its way.
using Step = std::function<void(float)>;

class Change final : public Timeline {
public:
    /// `prepare` reads the node's state at the start and gives the step.
    Change(float seconds, std::function<Step(Node&)> prepare)
        : seconds_(std::max(seconds, 0.f)), prepare_(std::move(prepare)) {}

    double duration() const override { return seconds_; }
    // Replaces the step of the round before, so a repeated action builds on what that round left:
    // `moveBy(1, {10, 0})` repeated three times ends 30 points to the right.
    void begin(Playback& playback) override { step_ = prepare_(playback.node); }
    // At 0.5 of 2 seconds the share is 0.25. Without a duration there is nothing to divide by, so
    // the whole way is shown at once. An easing can make the share fall below 0 or rise above 1.
    void seek(Playback&, double time) override { step_(seconds_ > 0 ? static_cast<float>(time / seconds_) : 1); }

private:
    double seconds_;
    std::function<Step(Node&)> prepare_;
    Step step_;
};

Action change(float seconds, std::function<Step(Node&)> prepare) {
    return std::make_unique<Change>(seconds, std::move(prepare));
}

Action instantly(std::function<void(Node&)> effect) {
    return change(0, [effect = std::move(effect)](Node& node) -> Step {
        // An easing that goes on past the end can seek the same step again, so `done` limits the
        // effect to once per `begin`. `effect` is held by reference because it lives in the
        // Change's own `prepare_`, which stays in place as long as the step.
        return [&effect, &node, done = false](float) mutable {
            if (!std::exchange(done, true)) effect(node);
        };
    });
}

Vec2 between(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

Step moving(Node& node, Vec2 to) {
    return [&node, from = node.getPosition(), last = node.getPosition(), to](float share) mutable {
        // Whatever displaced the node since this step last ran is kept and added on top. With
        // moves by {10, 0} and {0, 10} running together, the halfway frame goes to {5, 0} and then
        // {5, 5}, and the last one to {10, 5} and then {10, 10}.
        const Vec2 movedByOthers = node.getPosition() - last;
        last = between(from, to, share);
        node.setPosition(last + movedByOthers);
    };
}

// Sets the scale outright, so of two scalings that run together the one stepped later in the frame
// wins.
Step scaling(Node& node, Vec2 to) {
    return [&node, from = Vec2{node.getScaleX(), node.getScaleY()}, to](float share) {
        const Vec2 scale = between(from, to, share);
        node.setScale(scale.x, scale.y);
    };
}

Step rotating(Node& node, float from, float by) {
    return [&node, from, by](float share) { node.setRotation(from + by * share); };
}

}  // namespace

// Ends at `position` only if nothing else moves the node meanwhile.
Action moveTo(float seconds, Vec2 position) {
    return change(seconds, [=](Node& node) { return moving(node, position); });
}

Action moveBy(float seconds, Vec2 offset) {
    return change(seconds, [=](Node& node) { return moving(node, node.getPosition() + offset); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    return change(seconds, [=](Node& node) {
        return scaling(node, Vec2{node.getScaleX(), node.getScaleY()} * factor);
    });
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, [=](Node& node) {
        // From 350 to 10 degrees the way is -340, which becomes 20, so the node turns on to 370
        // and not back through almost a full circle.
        const float from = std::fmod(node.getRotation(), 360.f);
        const float way = degrees - from;
        return rotating(node, from, std::abs(way) > 180 ? way - std::copysign(360.f, way) : way);
    });
}

Action rotateBy(float seconds, float degrees) {
    return change(seconds, [=](Node& node) { return rotating(node, node.getRotation(), degrees); });
}

Action fadeTo(float seconds, int opacity) {
    return change(seconds, [=](Node& node) -> Step {
        return [&node, from = node.getOpacity(), opacity](float share) {
            // Rounds to the nearest whole opacity: halfway from 0 to 255 is 127.5 and shows as
            // 128.
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, share))));
        };
    });
}

Action fadeIn(float seconds) { return fadeTo(seconds, 255); }

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action tween(float seconds, double from, double to, std::function<void(double)> apply) {
    return change(seconds, [=, apply = std::move(apply)](Node&) -> Step {
        // The step holds its own copy of `apply`, so state kept inside the callable starts anew
        // with each `begin`.
        return [=](float share) { apply(std::lerp(from, to, double{share})); };
    });
}

Action delay(float seconds) {
    // Only the duration matters: it holds back the next step of a sequence.
    return change(seconds, [](Node&) -> Step { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    return instantly([callback = std::move(callback)](Node&) { callback(); });
}

Action place(Vec2 position) {
    return instantly([=](Node& node) { node.setPosition(position); });
}

Action appear() {
    return instantly([](Node& node) { node.setVisible(true); });
}

Action vanish() {
    return instantly([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instantly([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine
