/*
 * A popup with no assets and no custom nodes, which leaves only its part as a listener: the
 * argument of each doClaimFreeCoins call is appended to rewards in order.
 */
#pragma once

#include "core/screen/Ads.h"
#include "core/screen/Screen.h"

namespace support {

/// An empty popup that notes how its rewarded videos end.
class RewardedPopup : public Tarlow::GamePopup, public Tarlow::RewardedVideoListener {
public:
    explicit RewardedPopup(Tarlow::PopupId id) : Tarlow::GamePopup(kNoAssets, id) {}

    std::vector<int> rewards;

private:
    // Static, because the base constructor takes it before the popup's own members exist.
    static inline const ZLayer::AssetDescriptor kNoAssets;

    void AssetsLoaded() override { Tarlow::GamePopup::AssetsLoaded(); }
    void doClaimFreeCoins(int rewarded) override { rewards.push_back(rewarded); }
    engine::Node* CreateCustomLayoutObject(ZLayer::LayoutData) override { return nullptr; }
};

}  // namespace support
