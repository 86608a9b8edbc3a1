/*
 * Turns window events into listener calls. Most events take a fresh list of hearers from the top,
 * ask each one that is still active, and end with a sweep. A touch differs: those who claim its
 * beginning are remembered and get its later phases. Keys and text go to the focused target first.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {

// The returned pointer keeps the listener alive during its own call, even if the handler removes
// it.
std::shared_ptr<const InputListener> InputDispatcher::Hearer::active() const {
    return node && node->isRunning() && !node->areListenersPaused() ? listener.lock() : nullptr;
}

// A snapshot with weak pointers, so that handlers may change the tree while it is walked.
std::vector<InputDispatcher::Hearer> InputDispatcher::hearersFromTop() const {
    std::vector<Hearer> hearers;
    for (Node* node : stage_.nodesFromTop()) {
        for (const auto& entry : node->listeners()) hearers.push_back({node, entry.listener});
    }
    return hearers;
}

void InputDispatcher::beginTouch(Vec2 location) {
    // A touch still in progress ends here, before its claimants could mix with the new ones.
    cancelTouch();
    touch_ = {location, location, location};
    for (const Hearer& hearer : hearersFromTop()) {
        const auto listener = hearer.active();
        if (!listener || !listener->touchBegan || !listener->touchBegan(touch_)) continue;
        claimants_.push_back(hearer);
        if (listener->swallowsTouches) break;
    }
    // Must follow the loop, since isTouching looks at the claims just made.
    if (focusedTarget() && !isTouching(focusOwner_)) setFocus(nullptr, nullptr);
    RefCounted::sweep();
}

void InputDispatcher::moveTouch(Vec2 location) {
    // Copied, because a handler may cancel the touch.
    tellClaimants(std::vector(claimants_), &InputListener::touchMoved, location);
    RefCounted::sweep();
}

void InputDispatcher::endTouch(Vec2 location) {
    // The list is emptied before the handlers run, so one that calls cancelTouch does not reach
    // the claimants a second time.
    tellClaimants(std::exchange(claimants_, {}), &InputListener::touchEnded, location);
    RefCounted::sweep();
}

void InputDispatcher::cancelTouch() {
    tellClaimants(std::exchange(claimants_, {}), &InputListener::touchCancelled, touch_.location);
}

void InputDispatcher::tellClaimants(const std::vector<Hearer>& claimants, TouchPhase phase, Vec2 location) {
    // After a move from (10, 10) to (14, 10), previous is (10, 10). A cancel passes the current
    // location, so both become equal.
    touch_.previous = std::exchange(touch_.location, location);
    for (const Hearer& hearer : claimants) {
        const auto listener = hearer.active();
        if (listener && *listener.*phase) (*listener.*phase)(touch_);
    }
}

bool InputDispatcher::isTouching(const Node* node) const {
    return std::ranges::any_of(claimants_, [node](const Hearer& hearer) { return hearer.node == node; });
}

void InputDispatcher::turnWheel(Vec2 location, Vec2 notches) {
    for (const Hearer& hearer : hearersFromTop()) {
        const auto listener = hearer.active();
        if (!listener) continue;
        if ((listener->wheelTurned && listener->wheelTurned(location, notches)) || listener->swallowsWheel) break;
    }
    RefCounted::sweep();
}

void InputDispatcher::pressKey(KeyEvent event) {
    // Remembers the key, so that its release is withheld from the listeners too.
    if (TextTarget* target = focusedTarget(); target && target->pressKey(event)) usedKeys_.insert(event.key);
    RefCounted::sweep();
}

void InputDispatcher::releaseKey(KeyEvent event) {
    if (usedKeys_.erase(event.key) > 0) return;
    for (const Hearer& hearer : hearersFromTop()) {
        if (const auto listener = hearer.active(); listener && listener->keyReleased) listener->keyReleased(event);
        if (event.handled) break;
    }
    RefCounted::sweep();
}

void InputDispatcher::typeText(const std::string& text) {
    if (TextTarget* target = focusedTarget()) target->insertText(text);
    RefCounted::sweep();
}

void InputDispatcher::setFocus(Node* owner, TextTarget* target) {
    // With its owner gone the target may be gone as well, so it is not told.
    TextTarget* previous = focusOwner_ ? focus_ : nullptr;
    focusOwner_ = owner;
    focus_ = target;
    // Comes last, so that focusLost already sees the new focus and may change it.
    if (previous && previous != target) previous->focusLost();
}

// Focus is dropped lazily: an owner that has left the stage loses it at the next question.
TextTarget* InputDispatcher::focusedTarget() {
    if (!focusOwner_ || !focusOwner_->isRunning()) setFocus(nullptr, nullptr);
    return focus_;
}

}  // namespace engine
