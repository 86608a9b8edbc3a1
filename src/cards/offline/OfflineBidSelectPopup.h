#pragma once

#include "cards/common/BidGridPopup.h"

namespace Tarlow {

/// The user's bid in the offline game. OK and the end of the countdown both report the selected bid.
class OfflineBidSelectPopup : public BidGridPopup {
public:
    OfflineBidSelectPopup(BidCallback onBid, int suggestedBid, bool transparent);

    /// Goes without a bid or a sound.
    void forceDismiss() { popups().discard(this); }

private:
    void HD_OnBidSelect(ZLayer::ZButton*) override;
    void onTimeUp() override { HD_OnBidSelect(nullptr); }

    BidCallback onBid;
};

}  // namespace Tarlow
