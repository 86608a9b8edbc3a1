#pragma once

#include "core/screen/Builders.h"

namespace engine {
class ScrollView;
class Skeleton;
}  // namespace engine

// What the main lobby and the offline lobby both show. Each `add...` adds its node to `lobby`, at the element.
namespace Tarlow {

/// Of everything that needs a connection, while there is none.
inline constexpr Colour kOfflineTint{75, 75, 75};

/// On a screen wider than 16:9 the logo leans left by `logoLean()`, clear of the banners that slide in from the right.
Sprite* addLobbyLogo(Node* lobby, const ZLayer::LayoutData& element);
float logoLean();
/// Stretched over the screen's width.
Sprite* addBottomBar(Node* lobby, const ZLayer::LayoutData& element);
/// The caption under a button of the bottom bar; null for another label.
Label* addFeatureCaption(Node* lobby, const ZLayer::LayoutData& element);

ScrollView* addPlayStrip(Node* lobby, const ZLayer::LayoutData& element);
/// The captioned tile of the element "quickPlay", "online", "pwf" or "computer"; null for another.
ZLayer::ZButton* addPlayTile(ScrollView* strip, const ZLayer::LayoutData& element, ZLayer::ZButton::Callback onClick);

/// Swells and shrinks for ever, like everything that asks for attention.
Sprite* pulsing(Sprite* badge);
// A red disc and the number on it, which pulse together.
Sprite* counterDisc(const ZLayer::LayoutData& element);
Label* counterLabel();

// The animated icons. The first two play nothing yet.
Skeleton* addSpinWheelIcon(Node* lobby, const ZLayer::LayoutData& element);
Skeleton* addFreeCoinsIcon(Node* lobby, const ZLayer::LayoutData& element);
Skeleton* addSpecialPackIcon(ZLayer::ZButton* button);

}  // namespace Tarlow
