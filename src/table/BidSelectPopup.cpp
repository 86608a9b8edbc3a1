/*
 * Lets the user pick a bid from the inherited grid and hands it to the callback. The table owns
 * the closing, so both a chosen bid and an expired timer go through close().
 */
#include "table/BidSelectPopup.h"

#include "table/GameplayScene.h"
#include "table/OnlineGame.h"

namespace Tarlow {
namespace {

constexpr const char* kAnalyticsName = "BidSelectPopup";
constexpr TextStyle kTimeCaption{.size = 35, .textColour = {255, 255, 0}};

}  // namespace

BidSelectPopup::BidSelectPopup(BidCallback callback, int safeBid, bool transparent)
    : BidGridPopup(POPUP_ID_BID_SELECT, {kAnalyticsName, "popup_click"}, safeBid, bidSeconds(), transparent),
      callback(std::move(callback)) {}

Node* BidSelectPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Label", "timer"))
        return add(label("Time : 10", kTimeCaption.within({element.size.width, 0})), element);
    return BidGridPopup::CreateCustomLayoutObject(element);
}

void BidSelectPopup::HD_OnBidSelect(ZLayer::ZButton*) {
    // With a safe bid of 4, choosing 4 is logged as "safe_bid" and choosing 5 as "bid_5".
    game().logEvent("bid", selectedBid == safeBid ? "safe_bid" : "bid_" + std::to_string(selectedBid), "bid");
    logPopupClick(kAnalyticsName);
    // The callback is a member, so it runs before the table is told to take this popup down.
    callback(selectedBid);
    close();
}

void BidSelectPopup::close() {
    if (auto* table = currentSceneAs<GameplayScene>()) table->closeBidSelectPopup();
}

}  // namespace Tarlow
