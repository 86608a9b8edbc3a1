#pragma once

#include "engine/scene/ClipNode.h"
#include "engine/scene/Sprite.h"
#include "framework/Vocabulary.h"

// What shows a new player where to look. The screen loads "FTUE/FTUE_UI.plist" for the callout and the spotlight.
namespace Tarlow {

/// A hand that points upwards, with a glow at its fingertip. It stands still until it is given a gesture.
class PointingHand : public Sprite {
public:
    PointingHand();

    /// Leans to the left and nudges what lies there, from where it stands, again and again.
    void nudge();
    /// Shows the hand, and swipes it from one point to the other again and again.
    void swipe(Vec2 from, Vec2 to);
    /// Ends the gesture and hides the hand.
    void putAway();

private:
    Sprite* handGlow;
};

/// A speech box whose tail is at its lower left.
Sprite* callout(Size size);

/// Darkens the screen but where `hole` would draw; without one, all of it. Add it at the origin.
ClipNode* dimAround(Node* hole);
/// Darkens the screen but for a soft pool of light around a point. Add it at the origin.
Node* spotlightOn(Vec2 position);

}  // namespace Tarlow
