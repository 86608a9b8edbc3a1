#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/base/WeakPtr.h"
#include "engine/input/Input.h"

namespace engine {

class Node;
class Stage;

/// Hands the window's input to the listeners of the running nodes. Each call is one dispatch and ends with a sweep.
class InputDispatcher {
public:
    explicit InputDispatcher(Stage& stage) : stage_(stage) {}

    void beginTouch(Vec2 location);
    void moveTouch(Vec2 location);
    void endTouch(Vec2 location);
    /// The one call that a handler may make, and so the one that does not sweep.
    void cancelTouch();
    void turnWheel(Vec2 location, Vec2 notches);
    void pressKey(KeyEvent event);
    void releaseKey(KeyEvent event);
    void typeText(const std::string& text);

    /// Gives the keyboard to a target, or to nobody. It loses it to a touch that `owner` does not claim, and when
    /// `owner` leaves the stage.
    void setFocus(Node* owner, TextTarget* target);
    /// Whether `node` claimed the touch in progress.
    bool isTouching(const Node* node) const;

private:
    struct Hearer {
        WeakPtr<Node> node;
        std::weak_ptr<const InputListener> listener;

        /// Null once the listener was removed or paused, or its node left the stage.
        std::shared_ptr<const InputListener> active() const;
    };
    using TouchPhase = std::function<void(const Touch&)> InputListener::*;

    std::vector<Hearer> hearersFromTop() const;
    void tellClaimants(const std::vector<Hearer>& claimants, TouchPhase phase, Vec2 location);
    TextTarget* focusedTarget();

    Stage& stage_;
    Touch touch_;
    std::vector<Hearer> claimants_;
    WeakPtr<Node> focusOwner_;
    TextTarget* focus_ = nullptr;
    std::set<Key> usedKeys_;
};

InputDispatcher& input();

}  // namespace engine
