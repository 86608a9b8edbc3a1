/*
 * Carries a purchase from the buy button to its closing message. Starting one raises the busy
 * overlay and hands the product to IAPManager, which reports through the callback. A good reply
 * can be parsed into a VerifiedPack, which reportPurchase passes on to analytics and attribution.
 */
#include "store/packs/Purchase.h"

#include "core/native/Native.h"
#include "framework/ZSerialisationUtil.h"
#include "server/Reply.h"
#include "store/LobbyCalls.h"
#include "store/packs/IAPMessage.h"

namespace Tarlow {

// The reply is parsed in the initialiser list because the body already reads from data; details
// refers into this object's own copy.
VerifiedPack::VerifiedPack(const std::string& serverReply) : data(dataOf(serverReply)) {
    const Value& details = data["iapPackDetails"];
    productId = details["productId"].asString();
    type = details["type"].asString();
    coins = details["coins"].asInt();
    cash = details["cash"].asInt();
}

void startPurchase(const std::string& productId, const std::string& packType, IAPManager::PurchaseCallback callback) {
    showLoader(true);
    IAPManager::getInstance()->purchaseThis(productId, packType, std::move(callback));
}

// Only picks the two keys out of the entry; the other overload raises the overlay, so it is raised
// once per purchase.
void startPurchase(const ValueMap& pack, IAPManager::PurchaseCallback callback) {
    startPurchase(pack[IAPPackVO::kProductId].asString(), pack["type"].asString(), std::move(callback));
}

void reportPurchase(const VerifiedPack& bought, const ValueMap& pack) {
    native().appsFlyerEvent(
        ZLayer::ZSerialisationUtil::getStringFromValueMap({{"event", "purchase"},
                                                           {"currency", pack["price_currency_code"].asString()},
                                                           {"value", pack[IAPPackVO::kDisplayPrice].asString()}}));
    game().logEvent("store_purchase", "pack_id" + bought.productId, "in_app_purchase");
}

void showPurchaseSuccess(int coins, int cash, IAPType type, const Value& totals) {
    openPopup<IAPMessage>("Purchase success", "Your transaction has been completed.", coins, cash, type, totals);
}

void showReceiptError(IAPManager::IAPCode code) {
    if (code == IAPManager::IAP_CODE_DUPLICATE_TRANSACTION) {
        openPopup<IAPMessage>("Duplicate Receipt", "An duplicate receipt was detected.", 0, 0, IAP_TYPE_MESSAGE_ONLY);
    } else if (code == IAPManager::IAP_CODE_INVALID_TRANSACTION) {
        openPopup<IAPMessage>("Invalid Receipt", "An invalid receipt was detected.", 0, 0, IAP_TYPE_MESSAGE_ONLY);
    }
}

// False means that the key is absent, not that the flag is off: a flag sent as false is still
// stored and gives true. The icon is refreshed after the value is stored.
bool adoptSmallPackFlag(const Value& data) {
    const char* key = PlayerDetailVO::kIsSmallPackPurchased;
    if (!data.has(key)) return false;
    game().playerVO->setValueFor(key, data[key].asBool());
    lobbyCalls::refreshSpecialPackIcon();
    return true;
}

}  // namespace Tarlow
