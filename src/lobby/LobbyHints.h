#pragma once

#include "core/screen/Builders.h"

namespace engine {
class ClipNode;
}

// What leads a new player to the first online game: the screen dims but for the one thing to tap, and a hand and a
// callout point at it.
namespace Tarlow {

/// Over the screen, under every popup.
inline constexpr int kGuidanceZ = 1;

/// Shows `dimming` wherever `holes` draws nothing.
ClipNode* cutOut(Node* holes, Node* dimming);

/// At the element's height, with its left edge at `left`.
Sprite* addCallout(Node* scene, const ZLayer::LayoutData& element, float left);
Label* addCalloutText(Node* scene, const ZLayer::LayoutData& element, const Node* box, const std::string& key,
                      int fontSize);
/// At the element's height, under the callout's tail.
Sprite* addCalloutHand(Node* scene, const ZLayer::LayoutData& element, const Node* box);

}  // namespace Tarlow
