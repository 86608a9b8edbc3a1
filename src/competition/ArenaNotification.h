#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// A strip that tells what a game did for the arena: the crown points it earned, or the reward it unlocked.
class ArenaNotification : public GameWidget {
public:
    /// Slides the strips that a player's entry of a result calls for down to `position`, one after the other.
    static void announce(const ValueMap& entry, Vec2 position);

    ArenaNotification(ValueMap stripData, Size size);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildProgressPart(const ZLayer::LayoutData& element);
    Node* buildRewardPart(const ZLayer::LayoutData& element);
    Node* addPointsBar(const ZLayer::LayoutData& element);
    Node* addPicture(const std::string& frameName, const ZLayer::LayoutData& element, float rise = 0);

    const ValueMap stripData;
    const int arenaRewardUnlockedType;
    /// Before the game, after it, and what completes the crown.
    const double pointsBefore;
    const double pointsAfter;
    const double target;
};

}  // namespace Tarlow
