#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// A reward's marker on the arena's bar: blue while out of reach, a yellow button once reached, green when claimed.
class ArenaRewardCell : public GameWidget {
public:
    /// The reward's entry, with the player's "points" and "crownId" added.
    ArenaRewardCell(ValueMap reward, Size size);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addPointerPart(const ZLayer::LayoutData& element);
    Node* addPrice(const ZLayer::LayoutData& element);

    void onClaimBtnClicked_callback(ZLayer::ZButton*);
    void showClaim(int newBalance);

    const ValueMap rewardData;
    const int rewardType;
    const int crownId;
    const bool isClaimed;
    const bool isReached;
    Node* claimedLayer = nullptr;
    /// Null unless the reward could be claimed when the marker was built.
    Node* claimLayer = nullptr;
};

}  // namespace Tarlow
