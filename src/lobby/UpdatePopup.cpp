/*
 * Shows a message about a new version, with a button that opens the app store, and builds itself
 * element by element from a layout. Whether the notice is forced decides if the close button is
 * made and if released keys are marked as handled. The close button and the back key both end in
 * dismissPopup, while the update button leaves the popup open.
 */
#include "lobby/UpdatePopup.h"

#include "core/native/Native.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor ftueUpdatepopupAssetList;

constexpr const char* kAnalyticsName = "UpdatePopup";
constexpr TextStyle kMessage{.size = 45, .align = HAlign::Left, .shrinks = true};

}  // namespace

UpdatePopup::UpdatePopup(std::string message, bool isForced)
    : GamePopup(ftueUpdatepopupAssetList, POPUP_ID_UPDATE), message(std::move(message)), isForced(isForced) {
    // Building the layout reads both members, so they are set before this.
    init(false);
}

void UpdatePopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("UpdatePopup/update");
    addListener({.keyReleased = [this](KeyEvent& event) { onKeyReleased(event); }});
}

Node* UpdatePopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bgTest")) return add(panel(element), element);
    if (element.is("Rect", "Inner_Layer")) return add(nineSlice(element), element);
    if (element.is("Rect", "Update_Icon")) return add(sprite("Common/Update_Icon.png"), element);
    if (element.is("Label", "title")) return add(header("What's New", 55), element);
    if (element.is("Label", "msg")) return add(label(message, kMessage.within(element.size)), element);
    if (element.is("Button2", "update"))
        return add(greenButton("Update Now", &UpdatePopup::HD_updateBtnClick, 40), element);
    // In a forced notice this element falls through to nullptr, and no button is made.
    if (element.is("Button2", "btn_close") && !isForced)
        return add(zooming(spriteButton(element, &UpdatePopup::HD_closeBtnClick)), element);
    return nullptr;
}

void UpdatePopup::HD_updateBtnClick(ZLayer::ZButton*) {
    native().openAppStore("");
    logPopupClick(kAnalyticsName);
}

void UpdatePopup::HD_closeBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

/// The back key closes a forced notice too; the lobby then opens it again.
void UpdatePopup::onKeyReleased(KeyEvent& event) {
    // An optional notice claims every released key, not just those that close it.
    if (!isForced) event.handled = true;
    if (event.key == Key::Back || event.key == Key::Backspace) popups().dismissPopup(this);
}

}  // namespace Tarlow
