/*
 * Announces a newly acquired item and, on "Use", selects it at the service, fetches the profile
 * again and then closes. Each step starts in the previous one's callback, and an error at either
 * request lowers the busy overlay and leaves the popup open, so the button can be pressed again.
 * Only the completed chain hands the refresh flag to the popup below.
 */
#include "store/inventory/InventoryPurchased.h"

#include "core/ScreenCalls.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor InventoryPurchasedpopupAssetList;

constexpr const char* kAnalyticsName = "InventoryPurchased";
constexpr TextStyle kName{.size = 55, .shrinks = true};
constexpr TextStyle kMessage{.size = 40, .shrinks = true};
// For card backs; frames and avatars take the scale below.
constexpr float kCardScale = 0.85f;
constexpr float kPictureScale = 1.3f;

}  // namespace

InventoryPurchased::InventoryPurchased(std::string name, std::string image, InventoryType type, ValueMap item)
    : GamePopup(InventoryPurchasedpopupAssetList, POPUP_ID_INVENTORY_PURCHASED),
      itemData(std::move(item)),
      displayName(std::move(name)),
      imagePath(std::move(image)),
      inventoryType(type) {
    init(false);
}

void InventoryPurchased::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("InventoryPopup/InventoryPurchased");
    // The handler ignores its argument, so null will do. While the overlay is up the key is
    // ignored, which keeps the popup open until the requests are answered.
    listenForBackKeyUnlessBusy(this, [this] { HD_closeBtnClick(nullptr); });
}

Node* InventoryPurchased::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Label", "title")) return add(header("PURCHASED SUCCESSFUL!", 55), element);
    if (element.is("Rect", "icon"))
        return add(itemPicture(inventoryType, imagePath, kCardScale, kPictureScale), element);
    if (element.is("Label", "inventoryName")) return add(label(displayName, kName.within(element.size)), element);
    if (element.is("Label", "msg"))
        return add(label(kindOf(inventoryType).unlockMessage, kMessage.within(element.size)), element);
    if (element.is("Button2", "okBtn"))
        return add(greenButton("Use", &InventoryPurchased::HD_okayBtnClick, 35), element);
    if (element.is("Button2", "btn_close"))
        return add(spriteButton(element, &InventoryPurchased::HD_closeBtnClick), element);
    return nullptr;
}

void InventoryPurchased::HD_okayBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    showLoader(true);
    // The item's "_id" is the one field of the stored entry that is used here.
    server().selectInventory(itemData["_id"].asString(),
                             whileAlive(this, &InventoryPurchased::onSelectRequestResponse));
}

void InventoryPurchased::HD_closeBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

void InventoryPurchased::onSelectRequestResponse(ErrorCode code, const std::string&) {
    if (code != ERROR_CODE_OK) return showLoader(false);
    // The overlay stays up between the two requests, as selecting and refreshing count as one
    // wait.
    server().getProfile(whileAlive(this, &InventoryPurchased::onProfileFetched));
}

void InventoryPurchased::onProfileFetched(ErrorCode code) {
    // Comes before the check of the code, so that success and failure both lower the overlay.
    showLoader(false);
    if (code != ERROR_CODE_OK) return;
    // Waits for the new profile, so the refresh does not run on the state from before the
    // selection.
    screenCalls::refreshHud();
    // On this flag InventoryPopup raises the overlay again and fetches its lists.
    popups().dismissPopup(this, R"({"refreshList":true})");
}

}  // namespace Tarlow
