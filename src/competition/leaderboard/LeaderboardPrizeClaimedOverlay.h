#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// Celebrates a prize that the service has just paid, and adds it to the player's cash when they collect it.
class LeaderboardPrizeClaimedOverlay : public GamePopup {
public:
    explicit LeaderboardPrizeClaimedOverlay(const ValueMap& prizeData);

    /// Credits the prize without any show. After Collect it changes nothing.
    void collectPrizeIfNoInternetHomePressed();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addLabel(const ZLayer::LayoutData& element);

    void HD_onCollectBtnClick(ZLayer::ZButton* button);

    int rank;
    int prize;
    bool isDaily;
    /// As the claim found it: a profile that is fetched later includes the prize already.
    int oldCash;
    Label* prizeLabel = nullptr;
    Label* cashCounter = nullptr;
};

}  // namespace Tarlow
