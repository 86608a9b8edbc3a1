#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// One prize: with a button that claims it or, once claimed, with its amount.
class LeaderboardPrizeCell : public GameWidget {
public:
    LeaderboardPrizeCell(bool claimed, ValueMap prize, Size size);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    std::string description() const;

    void HD_onClaimBtnClick(ZLayer::ZButton*);
    /// The prize is paid by then, so it is shown even when the row and its popup are gone.
    static void onLeaderboardPrizeClaimResponse(ErrorCode code, const std::string& reply);

    const ValueMap prize;
    bool isClaimed;
};

}  // namespace Tarlow
