/*
 * Builds the separate pieces of a hint, a dimming with holes in it and a callout with its text and
 * hand, and leaves it to the caller to combine and remove them.
 */
#include "lobby/LobbyHints.h"

#include "core/screen/Guidance.h"
#include "engine/scene/ClipNode.h"

namespace Tarlow {
namespace {

constexpr float kHandInset = 40;

}  // namespace

ClipNode* cutOut(Node* holes, Node* dimming) {
    auto* clip = make<ClipNode>(holes);
    // Inverted, the clip keeps the dimming only outside what `holes` draws.
    clip->setInverted(true);
    clip->setAlphaThreshold(0);
    clip->addChild(dimming);
    return clip;
}

Sprite* addCallout(Node* scene, const ZLayer::LayoutData& element, float left) {
    // The callout is placed by its centre: with `left` at 100 and a width of 300, that is x = 250.
    const Vec2 centre{left + element.size.width / 2, element.position.y};
    return addTo(scene, callout(element.size), centre, kGuidanceZ);
}

Label* addCalloutText(Node* scene, const ZLayer::LayoutData& element, const Node* box, const std::string& key,
                      int fontSize) {
    const TextStyle style{.size = fontSize, .textColour = kBlack, .box = element.size, .shrinks = true};
    return addTo(scene, label(key, style), box->getPosition(), kGuidanceZ);
}

Sprite* addCalloutHand(Node* scene, const ZLayer::LayoutData& element, const Node* box) {
    // The box's bounds are in its parent's space, so the box has to be a child of `scene`.
    const Vec2 place{box->getBoundingBox().left() + kHandInset, element.position.y};
    PointingHand* hand = addTo(scene, make<PointingHand>(), place, kGuidanceZ);
    hand->nudge();
    return hand;
}

}  // namespace Tarlow
