/*
 * Turns the scene's touches into a widget's own and lets the widgets around it take them over. The
 * listener decides when a touch begins whether the widget holds it; from then on each phase goes
 * through route, which asks the outer widgets first and drops the hold at an end or a cancel.
 */
#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr const char* kPauseWatch = "pause watch";

}  // namespace

Widget::Widget() {
    setAnchor({0.5f, 0.5f});
    setCascadeOpacity(true);
    setCascadeColour(true);
    listen(true);
}

void Widget::listen(bool swallows) {
    const auto routed = [this](TouchPhase phase) { return [this, phase](const Touch& touch) { route(phase, touch); }; };
    const auto began = [this](const Touch& touch) {
        holdsTouch_ = respondsAt(touch.location);
        interceptor_ = nullptr;
        if (!holdsTouch_) return false;
        // A paused listener would never hear the touch end, and the widget would stay pressed.
        schedule(kPauseWatch, 0, [this] {
            if (areListenersPaused()) route(TouchPhase::Cancelled, lastTouch_);
        });
        route(TouchPhase::Began, touch);
        return true;
    };
    removeListener(listener_);
    listener_ = addListener(
        {began, routed(TouchPhase::Moved), routed(TouchPhase::Ended), routed(TouchPhase::Cancelled), swallows});
}

bool Widget::respondsAt(Vec2 world) const {
    if (!covers(world) || !isExposedAt(world)) return false;
    // The climb stops at the first disabled widget, so null means that this one and all around it
    // are enabled.
    const Widget* widget = this;
    while (widget && widget->enabled_) widget = widget->findAncestor<Widget>();
    return widget == nullptr;
}

void Widget::setSwallowsTouches(bool swallows) { listen(swallows); }

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Sends nothing unless a touch is held.
    if (!enabled) route(TouchPhase::Cancelled, lastTouch_);
}

void Widget::onExit() {
    route(TouchPhase::Cancelled, lastTouch_);
    Node::onExit();
}

void Widget::route(TouchPhase phase, const Touch& touch) {
    if (!holdsTouch_) return;
    // Settled before any handler runs, so one that disables the widget as the touch ends brings no
    // second cancel.
    holdsTouch_ = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    if (!holdsTouch_) unschedule(kPauseWatch);
    lastTouch_ = touch;
    if (interceptor_) {
        interceptor_->interceptTouch(phase, touch);
        return;
    }
    for (Widget* outer = findAncestor<Widget>(); outer; outer = outer->findAncestor<Widget>()) {
        if (!outer->enabled_ || !outer->interceptTouch(phase, touch)) continue;
        interceptor_ = outer;
        // Widgets further out than the new owner get the cancel too, as they may have followed the
        // earlier phases.
        for (Widget* other = findAncestor<Widget>(); other; other = other->findAncestor<Widget>()) {
            if (other != outer) other->interceptTouch(TouchPhase::Cancelled, touch);
        }
        return onTouch(TouchPhase::Cancelled, touch);
    }
    onTouch(phase, touch);
}

}  // namespace engine
