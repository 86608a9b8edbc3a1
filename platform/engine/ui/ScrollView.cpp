/*
 * Moves an inner node behind a clipped window, along one axis, by a single offset that is 0 at the
 * start of the content. Touches and the wheel change the motion state, and animate then advances
 * whichever motion is under way: measuring a drag's speed, gliding on after release, or travelling
 * to a target. Glides and journeys end in comeToRest, which settles the offset within its ends
 * before it tells the handler. The bar is worked out from the same offset.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Easing.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// A touch that moves less than this is still a tap.
constexpr float kDragSlop = 16;
// Beyond an end, the content follows the finger by this share of its way.
constexpr float kOverpullShare = 0.4f;
constexpr float kWheelTime = 0.2f;
// Points a second.
constexpr float kRestingSpeed = 25;
constexpr float kCatchingSpeed = 400;
// Rates of decay, a second.
constexpr float kSpeedMemory = 25;
constexpr float kFriction = 3.5f;
constexpr float kOverpullFriction = 30;
constexpr float kSpring = 12;

constexpr float kBarEndMargin = 8;
constexpr float kShortestBar = 44;
constexpr int kTrackOpacity = 36;

// Being exponential, two short frames have the same effect as one long one, so the motion does not
// depend on the frame rate.
float decay(float rate, float seconds) { return std::exp(-rate * seconds); }

/// A stroke with round ends, between the centres of those ends.
void addCapsule(DrawList& list, const Transform& transform, Vec2 from, Vec2 to, float width, Colour colour) {
    constexpr int kStepDegrees = 30;
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    std::vector<Corner> corners;
    // The half circle at `to` comes first and the one at `from` continues it, so the corners run
    // once round the outline, seven for each end.
    for (const auto& [centre, firstDegrees] : {std::pair{to, -90}, std::pair{from, 90}}) {
        for (int degrees = firstDegrees; degrees <= firstDegrees + 180; degrees += kStepDegrees) {
            const float angle = heading + radians(static_cast<float>(degrees));
            corners.push_back({centre + Vec2{std::cos(angle), std::sin(angle)} * (width / 2), {}, colour});
        }
    }
    list.addFan({}, transform, corners);
}

}  // namespace

ScrollView::ScrollView(Size size, Direction direction) : direction_(direction), inner_(make<Node>()) {
    setAnchor({0, 0});
    inner_->setCascadeOpacity(true);
    inner_->setCascadeColour(true);
    Node::addChild(inner_, 0);
    ScrollView::setContentSize(size);
    addListener({.wheelTurned = [this](Vec2 location, Vec2 notches) { return turnWheel(location, notches); }});
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    // Starts from the size that was asked for, not the enlarged one, so a smaller view lets the
    // inner area shrink again.
    setInnerSize(askedSize_);
}

void ScrollView::setInnerSize(Size size) {
    askedSize_ = size;
    const Size view = getContentSize();
    // Never smaller than the view, which keeps the maximum offset from being negative and the
    // clamp valid.
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    setOffset(withinEnds(offset_));
}

float ScrollView::getMaxOffset() const { return lengthOf(getInnerSize()) - lengthOf(getContentSize()); }

float ScrollView::withinEnds(float offset) const { return std::clamp(offset, 0.f, getMaxOffset()); }

void ScrollView::setOffset(float offset) {
    offset_ = bounces_ ? offset : withinEnds(offset);
    // Lines up the top edges. With a view of 100 and an inner height of 250, the inner node starts
    // at -150 and reaches 0 at the offset 150.
    const Vec2 atStart{0, getContentSize().height - getInnerSize().height};
    inner_->setPosition(atStart + (isVertical() ? Vec2{0, offset_} : Vec2{-offset_, 0}));
}

void ScrollView::setMotion(Motion motion) {
    motion_ = motion;
    // Gliding takes over the speed of the drag; each other motion starts without any.
    if (motion != Motion::Gliding) velocity_ = draggedThisFrame_ = 0;
    setAnimated(motion != Motion::Resting);
}

void ScrollView::scrollTo(float offset, float seconds) {
    journey_ = {offset_, withinEnds(offset), seconds};
    setMotion(seconds > 0 ? Motion::Travelling : Motion::Resting);
    if (seconds <= 0) setOffset(journey_.to);
}

float ScrollView::pull(Vec2 from, Vec2 to) const {
    // Both points are converted, so the distance is right in a scaled or turned view too.
    const Vec2 way = toLocal(to) - toLocal(from);
    return isVertical() ? way.y : -way.x;
}

bool ScrollView::interceptTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        // A touch that catches fast content means to stop it, not to press what happens to pass.
        const bool catches = std::abs(velocity_) > kCatchingSpeed;
        // The speed has to be read before this, as setMotion clears it.
        if (isScrolling()) setMotion(catches ? Motion::Dragged : Motion::Held);
    } else if (phase != TouchPhase::Moved) {
        // A touch that merely held the content has no speed left, so the glide just settles it.
        if (motion_ == Motion::Held || motion_ == Motion::Dragged) setMotion(Motion::Gliding);
    } else if (motion_ == Motion::Dragged) {
        drag(pull(touch.previous, touch.location));
    } else if (const float way = pull(touch.start, touch.location); scrollable_ && std::abs(way) > kDragSlop) {
        setMotion(Motion::Dragged);
        // Leaves out the slop, so the content doesn't jump when the drag begins: a way of 20 moves
        // it by 4.
        drag(way - std::copysign(kDragSlop, way));
    }
    return motion_ == Motion::Dragged;
}

void ScrollView::drag(float distance) {
    const float before = offset_;
    setOffset(offset_ + distance * (offset_ == withinEnds(offset_) ? 1 : kOverpullShare));
    // Counts what the content really moved, summed over the touches of a frame; pushing against an
    // end without bounce adds no speed.
    draggedThisFrame_ += offset_ - before;
}

bool ScrollView::turnWheel(Vec2 location, Vec2 notches) {
    if (!scrollable_ || !respondsAt(location)) return false;
    if (motion_ == Motion::Dragged) return true;
    // Most mice have one wheel, so it serves a horizontal view too.
    const float steps = (isVertical() ? 0 : notches.x) - notches.y;
    // Further notches add to the target, not to the place reached so far, so quick turns are not
    // lost.
    scrollTo((motion_ == Motion::Travelling ? journey_.to : offset_) + steps * kWheelStep, kWheelTime);
    return true;
}

void ScrollView::animate(float seconds) {
    // Guards the division by the frame's time.
    if (seconds <= 0) return;
    if (motion_ == Motion::Dragged) {
        // Blends the frame's speed into the remembered one: after 0.02 seconds the old speed keeps
        // about 0.61 of the weight. A finger that rests before it lifts lets the speed fade, as
        // the frame's distance is reset to 0.
        velocity_ = std::lerp(std::exchange(draggedThisFrame_, 0) / seconds, velocity_, decay(kSpeedMemory, seconds));
    } else if (motion_ == Motion::Gliding) {
        glide(seconds);
    } else if (motion_ == Motion::Travelling) {
        travel(seconds);
    }
}

void ScrollView::glide(float seconds) {
    velocity_ *= decay(offset_ == withinEnds(offset_) ? kFriction : kOverpullFriction, seconds);
    const float reached = offset_ + velocity_ * seconds;
    const float overpull = reached - withinEnds(reached);
    if (overpull != 0 && !bounces_) velocity_ = 0;
    // The part beyond an end shrinks a little each frame: 10 points become about 5.5 after 0.05
    // seconds.
    setOffset(withinEnds(reached) + overpull * decay(kSpring, seconds));
    if (std::abs(velocity_) < kRestingSpeed && std::abs(offset_ - withinEnds(offset_)) < 1) comeToRest();
}

void ScrollView::travel(float seconds) {
    journey_.elapsed += seconds;
    const float share = std::min(journey_.elapsed / journey_.duration, 1.f);
    // The target is clamped again, because the ends may have changed on the way.
    setOffset(std::lerp(journey_.from, withinEnds(journey_.to), ease::sineOut(share)));
    if (share == 1) comeToRest();
}

void ScrollView::comeToRest() {
    // Rests exactly within the ends before the handler runs, so the handler may start a new
    // scroll.
    scrollTo(offset_);
    if (const auto onEnded = onScrollEnded_) onEnded();
}

void ScrollView::drawTree(DrawList& list, const DrawState& state) {
    list.pushClip(state.transform.bounds({{}, getContentSize()}));
    Node::drawTree(list, state);
    list.popClip();
    list.setDepth(getGlobalZOrder());
    // Drawn after the children, so the bar lies outside their clip.
    drawBar(list, state);
}

void ScrollView::drawBar(DrawList& list, const DrawState& state) const {
    // Also keeps the division by the maximum offset below from blowing up.
    if (!bar_ || getMaxOffset() < 1) return;
    const Size view = getContentSize();
    // The capsule is given by the centres of its round ends, so half its width is added here and
    // to the margin.
    const float across = bar_->inset + bar_->width / 2;
    const float margin = kBarEndMargin + bar_->width / 2;
    const auto pointAt = [&](float along) {
        return isVertical() ? Vec2{view.width - across, view.height - margin - along} : Vec2{margin + along, across};
    };
    const float track = lengthOf(view) - 2 * margin;
    // With a view of 400 and a bar 4 wide, the track is 380; an inner length of 1600 gives a thumb
    // of 95. The outer limit matters on a track shorter than the shortest bar.
    const float thumb = std::min(track, std::max(track * lengthOf(view) / lengthOf(getInnerSize()), kShortestBar));
    // The offset is clamped, so the thumb stays on its track while the content is pulled beyond an
    // end.
    const float start = (track - thumb) * withinEnds(offset_) / getMaxOffset();
    addCapsule(list, state.transform, pointAt(0), pointAt(track), bar_->width,
               bar_->colour.withAlpha(kTrackOpacity) * state.tint);
    addCapsule(list, state.transform, pointAt(start), pointAt(start + thumb), bar_->width, bar_->colour * state.tint);
}

}  // namespace engine
