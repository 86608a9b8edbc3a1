#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/actions/Timeline.h"
#include "engine/base/Geometry.h"

// Durations are seconds and come first. An action that lasts zero or less finishes in the frame in which it starts.
namespace engine {

/// Moves that run on a node at the same time add up.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// Starts from the rotation modulo 360 and shortens a way of more than 180 degrees by one turn at most.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Hands `apply` the values from `from` to exactly `to`.
Action tween(float seconds, double from, double to, std::function<void(double)> apply);
Action delay(float seconds);

/// The callback may stop the node's actions or remove the node.
Action call(std::function<void()> callback);
Action place(Vec2 position);
Action appear();
Action vanish();
Action removeSelf();

Action eased(Easing easing, Action action);
Action repeat(int times, Action action);
Action forever(Action action);
Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> actions);

template <class... More>
std::vector<Action> actionList(More... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(actionList(std::move(first), std::move(more)...));
}

template <class... More>
Action together(Action first, More... more) {
    return together(actionList(std::move(first), std::move(more)...));
}

}  // namespace engine
