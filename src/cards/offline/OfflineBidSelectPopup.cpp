/*
 * Sets a ten-second limit on the bid grid and, on OK or timeout, passes the selected bid to the
 * stored callback before dismissing the popup.
 */
#include "cards/offline/OfflineBidSelectPopup.h"

namespace Tarlow {
namespace {

constexpr float kBidTime = 10;

}  // namespace

OfflineBidSelectPopup::OfflineBidSelectPopup(BidCallback onBid, int suggestedBid, bool transparent)
    : BidGridPopup(POPUP_ID_OFFLINE_BID_SELECT, {"OfflineBidSelectPopup", "pop_up_click"}, suggestedBid, kBidTime,
                   transparent),
      onBid(std::move(onBid)) {}

void OfflineBidSelectPopup::HD_OnBidSelect(ZLayer::ZButton*) {
    onBid(selectedBid);
    popups().dismissPopup(this);
}

}  // namespace Tarlow
