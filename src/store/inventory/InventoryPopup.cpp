/*
 * Shows the inventory as tabs over one panel per kind, and fills the panels from the service's
 * list. Loading the layout creates the panels, the request follows, and its reply hands each
 * stocked panel its list together with the configuration entry of the same key. The same request
 * runs again when the popup for a purchase closes with a wish for a refresh. The busy overlay goes
 * down at once on failure, or after a delay once the panels have their lists.
 */
#include "store/inventory/InventoryPopup.h"

#include "engine/scene/ClipNode.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/Hud.h"
#include "rewards/RewardParts.h"
#include "server/Reply.h"
#include "server/ServerManager.h"
#include "store/LobbyCalls.h"
#include "store/inventory/InventoryPanel.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor InventoryPopupAssetList{
    .plistList = {"InventoryPopup/InventoryPopup.plist", "IAPPopup/IAPPopup.plist"}};

constexpr const char* kAnalyticsName = "InventoryPopup";
constexpr TextStyle kTabTitle{.size = 35};
/// The cells build themselves under the busy overlay.
constexpr float kRevealDelay = 1;

/// Emojis are not on sale: their tab is hidden and stays empty.
constexpr InventoryType kStockedTypes[] = {INVENTORY_TYPE_CARD_BACK, INVENTORY_TYPE_AVATAR, INVENTORY_TYPE_FRAME};

}  // namespace

InventoryPopup::InventoryPopup(InventoryType tab) : GamePopup(InventoryPopupAssetList, POPUP_ID_INVENTORY), tabs(tab) {
    init(true);
    // Off the screen too: a popup that is only forgotten could never be closed again.
    while (ZLayer::ZPopup* open = popups().getTopPopup()) popups().discard(open);
    // Counts the visit to the tab the popup opens with, since HD_OnTabSwitch counts only later
    // changes.
    logEvents();
}

void InventoryPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("InventoryPopup/Inventory");
    // Asked for only after the layout is loaded, because the reply is passed to the panels without
    // a check that they exist.
    getInventoryList();
    setUpTouches();
    showBanner(AD_TYPE_MENU_BANNER, "inventory_screen");
    listenForBackKey(this, [this] {
        // The back key does nothing while the overlay is up or another popup lies on top.
        if (!isLoaderShown() && popups().getTopPopup() == this) forceDismiss();
    });
    rearrangeFriendBanners();
}

Node* InventoryPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "hud")) return hudCutOut = add(lobbyCalls::coverAllButCounters(), Vec2{});
    if (element.is("Rect", "Inner_Layer")) return add(nineSlice(element), element);
    if (element.isLike("Rect", "sideGlow")) return add(nineSlice("IAPPopup/sideGlow.png", element.size), element);
    if (element.is("Button2", "okay")) return add(greenButton("Okay", &InventoryPopup::HD_okayBtnClick, 50), element);
    if (element.is("Button2", "btn_back")) return add(spriteButton(element, &InventoryPopup::HD_okayBtnClick), element);
    if (element.is("Button2", "setting")) {
        const auto openSettings = [](ZLayer::ZButton* button) { hud().onSettingsClick(button); };
        return add(zooming(ZLayer::ZButton::createSpriteZButton("Hud", "btnSettings", openSettings)), element);
    }
    if (element.type == "Tab" || element.isLike("Label", "tab")) return addTabPart(element);
    // The panels are added inside the call, so the function goes on to return no node for this
    // element.
    if (element.is("Rect", "panel")) addPanels(element);
    return nullptr;
}

// Every type gets a panel, the hidden emoji tab included, so that a type's number is valid as an
// index in both `panels` and `tabs`. All of them take the same rectangle.
void InventoryPopup::addPanels(const ZLayer::LayoutData& element) {
    for (int type = 0; type < kInventoryTypeCount; ++type) {
        panels[type] = add(make<InventoryPanel>(InventoryType{type}, element.size), element);
        tabs.setPanel(type, panels[type]);
    }
}

// A tab's button and its title are separate layout elements that come through here one by one.
// Both take their type from the element, so both parts of the emoji tab are hidden.
Node* InventoryPopup::addTabPart(const ZLayer::LayoutData& element) {
    const InventoryType type{Tabs::indexOf(element)};
    Node* part = element.type == "Label" ? static_cast<Node*>(label(kindOf(type).tabTitle, kTabTitle))
                                         : tabs.makeButton(element, [this](int tab) { HD_OnTabSwitch(tab); });
    part->setVisible(type != INVENTORY_TYPE_EMOJI);
    return add(part, element);
}

void InventoryPopup::HD_OnTabSwitch(int tab) {
    logPopupClick(kAnalyticsName);
    // Must come before logEvents, which reads the selected tab.
    tabs.select(tab);
    logEvents();
}

void InventoryPopup::HD_okayBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    forceDismiss();
}

// The Okay button, the layout's back button and the back key all leave through here, so that the
// banner raised in AssetsLoaded is hidden each time.
void InventoryPopup::forceDismiss() {
    hideBanner(AD_TYPE_MENU_BANNER);
    popups().dismissPopup(this);
}

void InventoryPopup::logEvents() const {
    game().logEvent("Inventory_visit", kindOf(InventoryType{tabs.selected()}).visitWord, "inventory");
}

// InventoryPurchased sends the flag only after its item has been put to use. Closed in another way
// it sends none, and the lists stay as they are.
void InventoryPopup::onDismissPopup(int popupId, std::string data) {
    if (popupId != POPUP_ID_INVENTORY_PURCHASED) return;
    if (!ZLayer::ZSerialisationUtil::getValueMapFromString(data)["refreshList"].asBool()) return;
    showLoader(true);
    getInventoryList();
}

void InventoryPopup::OnOrientationchange(int) {
    RefreshAnchoredObjectsOnOrientationchange(game().GetDeviceOrientation());
    game().updateHudCutOut(hudCutOut, true);
}

void InventoryPopup::doClaimFreeCoins(int rewarded) {
    loadRewardedVideos();
    // The member is emptied before the call, so a listener that sets a new one from inside the
    // call does not lose it.
    if (const auto listener = std::exchange(watchVideoAdsListener, nullptr)) listener(rewarded);
}

void InventoryPopup::getInventoryList() {
    server().getInventoryList(whileAlive(this, &InventoryPopup::onGetInventoryListRequest));
}

void InventoryPopup::onGetInventoryListRequest(ErrorCode code, const std::string& reply) {
    const Value& config = game().globalConfigVO->section("inventory_config");
    // An early exit leaves the cells of the previous list in place.
    if (code != ERROR_CODE_OK || config.asMap().empty()) return showLoader(false);

    const Value lists = dataOf(reply);
    for (const InventoryType type : kStockedTypes) {
        // One key serves both sources: for card backs, "cards" picks the service's list and the
        // configuration entry that holds `maxCards`.
        const char* key = kindOf(type).listKey;
        panels[type]->recreateTabs(lists[key].asVector(), config[key]);
    }
    // The lambda captures nothing, so lowering the overlay does not depend on this popup still
    // being there.
    runAfter(kRevealDelay, [] { showLoader(false); });
}

}  // namespace Tarlow
