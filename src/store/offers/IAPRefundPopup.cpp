/*
 * Tells the player of a refund and brings this device's numbers in line with the service.
 * AssetsLoaded loads the layout, whose elements are built through CreateCustomLayoutObject. The
 * Okay button then starts a chain: the acknowledgement goes to the server, its reply overwrites
 * local player numbers, a profile request follows, and the popup is dismissed when that request
 * reports back.
 */
#include "store/offers/IAPRefundPopup.h"

#include "core/ScreenCalls.h"
#include "server/Reply.h"
#include "server/ServerManager.h"
#include "store/packs/Purchase.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor iapRefundPopupAssetList;

constexpr const char* kAnalyticsName = "IAPRefundPopup";
constexpr const char* kMessageText = "Your refund is successful and related content will be removed from your account.";
constexpr TextStyle kTitle{.size = 65, .colour = {245, 200, 59}, .shadow = {kBlack, {0, -5}}};
constexpr TextStyle kMessage{.size = 45, .shrinks = true};
constexpr float kButtonScale = 1.33f;

// Keys taken over from the reply when it has them; each is stored as an integer.
constexpr const char* kRevertedNumbers[] = {PlayerDetailVO::kCash,
                                            PlayerDetailVO::kInventorySelectedCard,
                                            PlayerDetailVO::kInventorySelectedFrame,
                                            PlayerDetailVO::kImage,
                                            PlayerDetailVO::kCoins,
                                            PlayerDetailVO::kIsStarterPackPurchased};

}  // namespace

IAPRefundPopup::IAPRefundPopup() : GamePopup(iapRefundPopupAssetList, POPUP_ID_IAP_REFUND) { init(false); }

void IAPRefundPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("IAPRefundPopup");
    // No action goes with the back key, so leaving is up to onProfileFetched.
    listenForBackKey(this, nullptr);
}

Node* IAPRefundPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bgTest")) return add(panel(element), element);
    if (element.is("Label", "title")) return add(label("Refund Success", kTitle), element);
    if (element.is("Label", "msg")) return add(label(kMessageText, kMessage.within(element.size)), element);
    if (element.is("Button2", "update"))
        return add(greenButton("Okay", &IAPRefundPopup::HD_onAcceptBtnClick, 50, element.size * kButtonScale), element);
    return nullptr;
}

void IAPRefundPopup::HD_onAcceptBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    showLoader(true);
    server().iapRefundSuccessfully(whileAlive(this, &IAPRefundPopup::onIAPRefundSuccessfully));
}

void IAPRefundPopup::onIAPRefundSuccessfully(ErrorCode code, const std::string& reply) {
    showLoader(false);
    const Value data = dataOf(reply);
    // A failed or empty reply changes nothing and leaves the popup open without its loader, so
    // Okay can be pressed again.
    if (code != ERROR_CODE_OK || data.isNull()) return;

    for (const char* key : kRevertedNumbers) {
        // The reply's number replaces the local one instead of being subtracted from it, and a key
        // that is absent keeps its local value.
        if (data.has(key)) game().playerVO->setValueFor(key, data[key].asInt());
    }
    adoptSmallPackFlag(data);
    server().getProfile(ifAlive(this, &IAPRefundPopup::onProfileFetched));
    screenCalls::refreshHud();
}

// The result code is ignored: the numbers were reverted before the request, so the popup closes
// even if the profile could not be fetched.
void IAPRefundPopup::onProfileFetched(ErrorCode) { popups().dismissPopup(this); }

}  // namespace Tarlow
