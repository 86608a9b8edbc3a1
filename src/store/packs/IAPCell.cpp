/*
 * Shows one pack and carries its purchase from the click to the message. The click locks the
 * surrounding store, buy starts the purchase, and afterIAPVerify shows the outcome and unlocks the
 * store. Subclasses can replace the click and the result handler while sharing buy and
 * showOutcome.
 */
#include "store/packs/IAPCell.h"

#include "store/packs/IAPPopup.h"
#include "store/packs/Purchase.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor iapScrollCellAssetList;

constexpr TextStyle kAmount{.size = 40};

}  // namespace

IAPCell::IAPCell(IAPType type, Size size, ValueMap packData)
    : GameWidget(iapScrollCellAssetList, size), iapType(type), packData(std::move(packData)) {
    // The parameter of the same name has been moved from, so the member has to be read.
    setName(this->packData[IAPPackVO::kProductId].asString());
}

void IAPCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("IAPCell");
}

Node* IAPCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "coinStack"))
        return add(sprite("IAPPopup/" + packData["image"].asString() + ".png"), element);
    if (element.is("Label", "prize"))
        return add(label(std::to_string(amount()), kAmount.within(element.size)), element);
    if (element.is("Button2", "buy"))
        return add(greenButton(packData[IAPPackVO::kDisplayPrice].asString(), &IAPCell::HD_OnBuyClick, 36), element);
    return nullptr;
}

// The number on the cell comes from the field that matches its type; a type other than coins or
// cash shows 0.
int IAPCell::amount() const {
    if (iapType == IAP_TYPE_COINS) return packData["coins"].asInt();
    return iapType == IAP_TYPE_CASH ? packData["cash"].asInt() : 0;
}

void IAPCell::HD_OnBuyClick(ZLayer::ZButton*) {
    logPopupClick("IAPPopup");
    // First, since a purchase can fail before `buy` returns.
    setStoreTouchEnable(false);
    buy();
}

// The handler is virtual, so a subclass's override receives the result.
void IAPCell::buy() { startPurchase(packData, whileAlive(this, &IAPCell::afterIAPVerify)); }

void IAPCell::setStoreTouchEnable(bool enabled) const {
    // A cell can also stand in another popup, such as the rematch offer, where there is no store
    // to lock.
    if (auto* store = findAncestor<IAPPopup>()) store->setTouchEnable(enabled);
}

void IAPCell::afterIAPVerify(IAPManager::IAPCode code, const std::string&, const std::string& serverReply) {
    showOutcome(code, serverReply);
    setStoreTouchEnable(true);
}

void IAPCell::showOutcome(IAPManager::IAPCode code, const std::string& serverReply) const {
    showLoader(false);
    // Leaves before anything is reported as bought; the error path decides what the player sees.
    if (code != IAPManager::IAP_CODE_SUCCESS) return showReceiptError(code);

    const VerifiedPack bought(serverReply);
    const bool isCash = bought.type == IAPPackVO::kCashPack;
    reportPurchase(bought, packData);
    if (isCash || bought.type == IAPPackVO::kCoinsPack)
        game().logEvent("earn_virtual_currency", isCash ? "cash_iap" : "coin_iap", "earn");
    // The type in the verified reply decides the kind of message, not the type of the cell.
    // Anything but a cash pack is shown as coins.
    showPurchaseSuccess(bought.coins, bought.cash, isCash ? IAP_TYPE_CASH : IAP_TYPE_COINS, bought.data);
}

}  // namespace Tarlow
