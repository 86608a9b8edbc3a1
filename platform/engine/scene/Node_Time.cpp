/*
 * Gives a node its sense of time. Actions and scheduled callbacks go into an agenda made on first
 * use, and per-frame animation is a plain flag. Whatever adds work then asks the stage for frames.
 * Stopping work doesn't withdraw the node: the stage drops it at its next advance once needsFrames
 * turns false.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/Agenda.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace engine {

Agenda& Node::agenda() {
    if (!agenda_) agenda_ = std::make_unique<Agenda>();
    return *agenda_;
}

bool Node::needsFrames() const { return running_ && (animated_ || (agenda_ && !agenda_->isIdle())); }

// The flag keeps a node from being listed twice with the stage. A node that isn't running gets no
// frames here, even when its agenda holds work.
void Node::askForFrames() {
    if (!getsFrames_ && needsFrames()) stage().giveFramesTo(*this);
}

void Node::setAnimated(bool animated) {
    animated_ = animated;
    askForFrames();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_) child->cleanUp();
}

void Node::runAction(Action action, int tag) {
    agenda().start(*this, std::move(action), tag);
    askForFrames();
}

void Node::runAfter(float seconds, std::function<void()> callback) {
    runAction(sequence(delay(seconds), call(std::move(callback))));
}

void Node::stopAllActions() {
    if (agenda_) agenda_->stopActions();
}

void Node::stopActionsByTag(int tag) {
    if (agenda_) agenda_->stopActions(tag);
}

bool Node::hasRunningActions() const { return agenda_ && agenda_->hasActions(); }

void Node::schedule(std::string name, float interval, std::function<void()> callback, std::optional<float> firstDelay) {
    // Without a first delay the interval stands in, so an interval of 2 also waits 2 seconds
    // before the first call.
    agenda().schedule({std::move(name), std::move(callback), interval, firstDelay.value_or(interval), true});
    askForFrames();
}

void Node::scheduleOnce(std::string name, float seconds, std::function<void()> callback) {
    agenda().schedule({std::move(name), std::move(callback), seconds, seconds, false});
    askForFrames();
}

void Node::unschedule(const std::string& name) {
    if (agenda_) agenda_->unschedule(name);
}

void Node::unscheduleAll() {
    if (agenda_) agenda_->unscheduleAll();
}

bool Node::isScheduled(const std::string& name) const { return agenda_ && agenda_->isScheduled(name); }

}  // namespace engine
