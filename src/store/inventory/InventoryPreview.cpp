/*
 * Shows a single item's picture enlarged under its name, with a close button. The constructor only
 * stores what to show; the nodes are made as the layout loads and asks for them by name.
 */
#include "store/inventory/InventoryPreview.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor inventoryPreviewpopupAssetList;

constexpr const char* kAnalyticsName = "InventoryPreview";
// itemPicture applies one of the two scales: this one to card backs, the other to frames and
// avatars.
constexpr float kCardScale = 1.5f;
constexpr float kPictureScale = 2;

}  // namespace

InventoryPreview::InventoryPreview(std::string name, std::string image, InventoryType type)
    : GamePopup(inventoryPreviewpopupAssetList, POPUP_ID_NONE),
      displayName(std::move(name)),
      imagePath(std::move(image)),
      inventoryType(type) {
    init(false);
}

void InventoryPreview::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("InventoryPopup/InventoryPreview");
    // Leaves in the same way as the close button, but without logging a click.
    listenForBackKey(this, [this] { popups().dismissPopup(this); });
}

Node* InventoryPreview::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Label", "title")) return add(header(displayName, 55), element);
    if (element.is("Rect", "icon"))
        return add(itemPicture(inventoryType, imagePath, kCardScale, kPictureScale), element);
    if (element.is("Button2", "btn_close"))
        return add(spriteButton(element, &InventoryPreview::HD_closeBtnClick), element);
    // Elements not named above get no node from here.
    return nullptr;
}

void InventoryPreview::HD_closeBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    popups().dismissPopup(this);
}

}  // namespace Tarlow
