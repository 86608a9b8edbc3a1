/*
 * Buys a pack from the rematch offer and dismisses that offer before showing the outcome, unless
 * the purchase was cancelled or failed.
 */
#include "store/offers/NeedMoreCoinsCell.h"

namespace Tarlow {

void NeedMoreCoinsCell::HD_OnBuyClick(ZLayer::ZButton*) {
    logPopupClick("NeedMoreCoins");
    buy();
}

void NeedMoreCoinsCell::afterIAPVerify(IAPManager::IAPCode code, const std::string&, const std::string& serverReply) {
    const bool hasMessage = code != IAPManager::IAP_CODE_CANCELLED && code != IAPManager::IAP_CODE_FAILED;
    if (hasMessage) popups().dismissPopup(findAncestor<ZLayer::ZPopup>());
    showOutcome(code, serverReply);
}

}  // namespace Tarlow
