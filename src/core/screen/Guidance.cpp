/*
 * Draws a new player's eye with a gesturing hand, a speech box and a darkened screen. A gesture is
 * a pair of endless actions, one on the hand and one on its glow, and both need the same period to
 * stay in step. The darkness is a colour layer clipped by an inverted mask, which leaves a hole
 * where the mask draws.
 */
#include "core/screen/Guidance.h"

#include "core/screen/Builders.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"

namespace Tarlow {
namespace {

constexpr float kNudgeLean = -30;
constexpr Vec2 kNudgeReach{60, -45};
constexpr float kNudgeTime = 0.8f;

constexpr float kSwipeLean = -20;
constexpr float kSwipeEntranceTime = 0.5f;
constexpr float kSwipeTime = 0.8f;
constexpr float kSwipeFadeTime = 0.2f;

constexpr Colour kDarkness = kBlack.withAlpha(200);
constexpr float kSpotlightScale = 2;

/// Its edge is as dark as the screen around it.
Sprite* poolOfLight(Vec2 position) {
    Sprite* pool = scaled(sprite("FTUE_UI/dealer_mask.png"), kSpotlightScale);
    pool->setPosition(position);
    return pool;
}

}  // namespace

PointingHand::PointingHand() {
    setFrame("Common/hand.png");
    setName("hand");
    // The frame has to be set by now, since the content size that centres the glow comes from it.
    handGlow = addTo(this, sprite("Common/Hand_Glow.png"), getContentSize().centre());
}

// Unlike `swipe`, this neither ends a running gesture nor makes a hidden hand visible.
void PointingHand::nudge() {
    setRotation(kNudgeLean);
    runAction(forever(sequence(moveBy(kNudgeTime, kNudgeReach), moveBy(kNudgeTime, Vec2{} - kNudgeReach))));
    // Adds up to 1.6 s, the same as the two moves of 0.8 s; a change to one loop needs a matching
    // change to the other.
    handGlow->runAction(forever(sequence(fadeOut(0.6f), delay(0.2f), fadeIn(0.1f), delay(0.7f))));
}

void PointingHand::swipe(Vec2 from, Vec2 to) {
    // Runs before the first round and after each one, because a round leaves the hand at `to`,
    // leaning and transparent.
    const auto reset = [this, from] {
        setPosition(from);
        setRotation(0);
        setOpacity(0);
    };
    // Ends any earlier gesture, but also hides the hand, so `setVisible` has to come later.
    putAway();
    reset();
    setVisible(true);
    handGlow->setOpacity(0);
    runAction(forever(sequence(
        together(fadeIn(kSwipeEntranceTime), rotateTo(kSwipeEntranceTime, kSwipeLean)),
        together(moveTo(kSwipeTime, to), sequence(delay(kSwipeTime - kSwipeFadeTime), fadeOut(kSwipeFadeTime))),
        call(reset))));
    // Lasts 1.3 s like the hand's own round of 0.5 s and 0.8 s. The glow lights up just before the
    // hand sets off and goes out as it fades.
    handGlow->runAction(forever(sequence(delay(0.4f), fadeIn(0.1f), delay(0.6f), fadeOut(0.1f), delay(0.1f))));
}

void PointingHand::putAway() {
    stopAllActions();
    handGlow->stopAllActions();
    setVisible(false);
}

Sprite* callout(Size size) { return nineSlice("FTUE_UI/ftue_callout.png", size); }

ClipNode* dimAround(Node* hole) {
    // An empty node draws nothing, so the inverted mask cuts no hole and the whole screen darkens.
    auto* mask = make<ClipNode>(hole ? hole : make<Node>());
    mask->setInverted(true);
    mask->addChild(make<ColourLayer>(kDarkness));
    return mask;
}

Node* spotlightOn(Vec2 position) {
    auto* spotlight = make<Node>();
    spotlight->setName("spotlight");
    // The first pool cuts its shape out of the darkness, and the second is drawn into that hole to
    // give it a soft edge. A node can have only one parent, hence two sprites, which must match in
    // place and scale.
    spotlight->addChild(dimAround(poolOfLight(position)));
    spotlight->addChild(poolOfLight(position));
    return spotlight;
}

}  // namespace Tarlow
