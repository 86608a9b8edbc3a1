/*
 * Runs the store: two tabs of packs, a starter pack, and shortcuts to free coins, the lucky spin
 * and the settings. AssetsLoaded prepares the layers and shortcuts, then loads the layout, which
 * offers each element to the tab, shortcut and starter builders in turn. Purchases from the cells
 * and from the starter pack share one touch lock, set when they start and released when they end.
 * The starter pack is bought and verified here, while the cells handle their own.
 */
#include "store/packs/IAPPopup.h"

#include "core/Settings.h"
#include "core/screen/Ads.h"
#include "engine/scene/ClipNode.h"
#include "lobby/Hud.h"
#include "rewards/RewardParts.h"
#include "store/LobbyCalls.h"
#include "store/packs/IAPPanel.h"
#include "store/packs/Purchase.h"
#include "store/packs/RewardShortcut.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor iapPopupAssetList{.plistList = {"IAPPopup/IAPPopup.plist", "MainLobby/MainLobby.plist"}};

constexpr const char* kAnalyticsName = "IAPPopup";
constexpr const char* kStarterProductSuffix = ".startpack_1";
constexpr int kIdleTabOpacity = 210;
/// Of the starter pack and the shortcuts, over what the layout adds after their layers.
constexpr int kLayerZOrder = 1;

constexpr Colour kSaleRed{142, 8, 49};
constexpr float kSaleTilt = -13;

// Ties a label to a field of the starter pack. The fallback is shown when the pack's data lacks
// that field, and an old amount is drawn smaller and struck through.
struct StarterAmount {
    const char* element;
    const char* key;
    const char* fallback;
    bool isOld;
};

constexpr StarterAmount kStarterAmounts[] = {{"starterCoin1", "oldCoins", "5000", true},
                                             {"starterCoin2", "coins", "10000", false},
                                             {"starterCash1", "oldCash", "10", true},
                                             {"starterCash2", "cash", "20", false}};
constexpr std::string_view kStarterPictures[] = {"coins_4", "Plus", "Tag", "cash_2"};

Node* saleLettering(Size box) {
    auto* lettering = make<Node>();
    addTo(lettering, label("100%", {.size = 35, .textColour = kSaleRed, .box = box}), {0, 10})->setRotation(kSaleTilt);
    addTo(lettering, label("   EXTRA", {.size = 20, .textColour = kSaleRed, .box = box}), {0, -15})
        ->setRotation(kSaleTilt);
    return lettering;
}

/// Unseen, over a shortcut's animated picture.
ZLayer::ZButton* touchArea(const ZLayer::LayoutData& element, ZLayer::ZButton::Callback onClick) {
    ZLayer::ZButton* button = ZLayer::ZButton::createSpriteZButton("MainLobby", element.name, std::move(onClick));
    button->setOpacity(0);
    return sized(button, element.size);
}

}  // namespace

// The starter pack's data is copied once on opening and can be empty, which AssetsLoaded takes as
// a reason to hide its layer.
IAPPopup::IAPPopup(IAPType tab)
    : GamePopup(iapPopupAssetList, POPUP_ID_IAP),
      starterPackData(game().iapPackVO->getVO()[IAPPackVO::kStarterPack].at(0).asMap()),
      tabs(tab) {
    init(true);
    setUpTouches();
}

void IAPPopup::AssetsLoaded() {
    hideBanner(AD_TYPE_MENU_BANNER);
    hideBanner(AD_TYPE_TABLE_BANNER);
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();

    const bool ownsStarterPack = playerNumber(PlayerDetailVO::kIsStarterPackPurchased) == 1;
    // Has to exist before the layout loads, because the starter pack's parts are added to it. They
    // are built even when the layer is hidden.
    starterPackLayer = add(make<Node>(), Vec2{}, kLayerZOrder);
    starterPackLayer->setVisible(!ownsStarterPack && !starterPackData.empty());
    // Also needed before the layout loads, since addShortcutPart asks each shortcut whether an
    // element is its own.
    shortcuts = {add(RewardShortcut::freeCoins(), Vec2{}, kLayerZOrder),
                 add(RewardShortcut::luckySpin(), Vec2{}, kLayerZOrder)};
    LoadLayout("IAPPopup");
    // Comes after the layout, which makes the icons and panels that the switch works on.
    HD_OnTabSwitch(tabs.selected());

    listenForBackKey(this, [this] {
        // Back is refused while a purchase holds the touch lock or the loader is up.
        if (touchEnabled && !isLoaderShown()) HD_OnBackClick(nullptr);
    });
    rearrangeFriendBanners();
}

Node* IAPPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    // Kept because its shape has to be renewed when the orientation changes.
    if (element.is("Rect", "hud")) return hudCutOut = add(lobbyCalls::coverAllButCounters(), Vec2{});
    if (element.is("Button2", "btn_back"))
        return backButton = add(spriteButton(element, &IAPPopup::HD_OnBackClick), element);
    // The first builder that returns a node claims the element, so a name handled by two of them
    // goes to the earlier one.
    if (Node* part = addTabPart(element)) return part;
    if (Node* part = addShortcutPart(element)) return part;
    Node* part = buildStarterPart(element);
    return part ? addTo(starterPackLayer, part, element) : nullptr;
}

Node* IAPPopup::addTabPart(const ZLayer::LayoutData& element) {
    if (element.type == "Tab") {
        // The tabs stand on their sides.
        ZLayer::ZButton* button = tabs.makeButton(element, [this](int tab) { HD_OnTabSwitch(tab); });
        button->setRotation(-90);
        // Width and height are swapped to make up for the quarter turn: an element of 200 by 80
        // gets a button of 80 by 200, which covers 200 by 80 once turned.
        return add(sized(button, {element.size.height, element.size.width}), element);
    }
    // Icons are stored by IAPType and compared with the tab number in HD_OnTabSwitch, so the two
    // numberings have to agree.
    if (element.is("Rect", "Coins"))
        return tabIcons[IAP_TYPE_COINS] = add(sized(sprite("Common/Coins.png"), element.size), element);
    if (element.is("Rect", "cash"))
        return tabIcons[IAP_TYPE_CASH] = add(sized(sprite("Common/cash.png"), element.size), element);
    if (element.is("Rect", "taskPanel")) {
        // Both panels are built at once in the same place, and the tabs object receives them for
        // switching. No node is returned, so the element passes on to the other builders.
        for (const IAPType type : {IAP_TYPE_COINS, IAP_TYPE_CASH})
            tabs.setPanel(type, add(make<IAPPanel>(type, element.size), element));
    }
    return nullptr;
}

Node* IAPPopup::addShortcutPart(const ZLayer::LayoutData& element) {
    if (element.is("Button2", "giftBox"))
        return add(touchArea(element, handler(&IAPPopup::HD_OnFreeCoinClick)), element);
    if (element.is("Button2", "spinWheel")) return add(touchArea(element, handler(&IAPPopup::HD_OnSpinClick)), element);
    if (element.is("Button2", "setting")) {
        auto* button =
            ZLayer::ZButton::createSpriteZButton("Hud", "btnSettings", handler(&IAPPopup::HD_OnSettingClick));
        return add(zooming(button), element);
    }
    for (RewardShortcut* shortcut : shortcuts) {
        if (Node* part = shortcut->addPart(element)) return part;
    }
    return nullptr;
}

Node* IAPPopup::buildStarterPart(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "Starter_Base")) return nineSlice(element);
    if (element.is("Rect", "Starter_Pack")) return sprite(element);
    if (element.type == "Rect" && std::ranges::count(kStarterPictures, element.name))
        return sized(sprite(element), element.size);
    if (element.is("Label", "sale")) return saleLettering(element.size);
    if (element.is("Button2", "startPack"))
        return greenButton(starterPackData[IAPPackVO::kDisplayPrice].asString(), &IAPPopup::HD_OnStartPackClick, 36);
    for (const auto& [name, key, fallback, isOld] : kStarterAmounts) {
        if (!element.is("Label", name)) continue;
        // An amount missing from the configuration does not leave the label blank: without "coins"
        // the label shows 10000.
        const std::string amount = starterPackData.has(key) ? starterPackData[key].asString() : fallback;
        return label(amount, {.size = isOld ? 35 : 40, .box = element.size})->setStrikethrough(isOld);
    }
    return nullptr;
}

// Called by the cells as well as by this popup. The flag is kept apart from the button because the
// back key reads it, and the button may not have been built yet.
void IAPPopup::setTouchEnable(bool enabled) {
    touchEnabled = enabled;
    if (backButton) backButton->setEnabled(enabled);
}

void IAPPopup::updateTheTimer() {
    // A store that is still loading has no shortcuts yet; they read the countdowns when they are built.
    for (RewardShortcut* shortcut : shortcuts)
        if (shortcut) shortcut->updateTheTimer();
}

void IAPPopup::HD_OnTabSwitch(int tab) {
    tabs.select(tab);
    // Each icon is used without a check, so the layout must contain both the coin and the cash
    // element.
    for (int i = 0; i < std::ssize(tabIcons); ++i) tabIcons[i]->setOpacity(i == tab ? 255 : kIdleTabOpacity);
}

void IAPPopup::HD_OnBackClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

void IAPPopup::HD_OnStartPackClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    // Locked before the purchase starts, as it can fail before startPurchase returns and the
    // failure has to have the last word.
    setTouchEnable(false);
    // The product id is put together from the application id and a fixed suffix instead of being
    // read from the pack's data.
    startPurchase(settings().applicationId + kStarterProductSuffix, IAPPackVO::kStarterPack,
                  whileAlive(this, &IAPPopup::afterIAPVerify));
}

void IAPPopup::HD_OnSettingClick(ZLayer::ZButton* button) {
    logPopupClick(kAnalyticsName);
    hud().onSettingsClick(button);
}

void IAPPopup::HD_OnFreeCoinClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    // The store goes first, so that what the lobby opens does not come up beneath it.
    popups().dismissPopup(this);
    lobbyCalls::openFreeCoins();
}

void IAPPopup::HD_OnSpinClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    popups().dismissPopup(this);
    lobbyCalls::openLuckySpin();
}

void IAPPopup::onDismissPopup(int popupId, std::string) {
    // Closing a purchase message releases the lock, whichever purchase had opened it.
    if (popupId == POPUP_ID_IAP_MESSAGE) setTouchEnable(true);
}

void IAPPopup::OnOrientationchange(int) {
    RefreshAnchoredObjectsOnOrientationchange(game().GetDeviceOrientation());
    game().updateHudCutOut(hudCutOut, true);
}

void IAPPopup::afterIAPVerify(IAPManager::IAPCode code, const std::string&, const std::string& serverReply) {
    showLoader(false);
    // Released before the outcome is looked at, so that the failure path does not leave the store
    // locked.
    setTouchEnable(true);
    if (code != IAPManager::IAP_CODE_SUCCESS) return showReceiptError(code);

    const VerifiedPack bought(serverReply);
    // The verified reply may name another kind of pack. It is then reported without pack data and
    // shown with zero amounts and no totals, so OK leaves the balance as it is, and the starter
    // pack stays on sale.
    if (bought.type != IAPPackVO::kStarterPack) {
        reportPurchase(bought, {});
        return showPurchaseSuccess(0, 0, IAP_TYPE_COINS);
    }
    // Set on this device at once, so the next opening of the store hides the offer without waiting
    // for a profile.
    game().playerVO->setValueFor(PlayerDetailVO::kIsStarterPackPurchased, 1);
    starterPackLayer->setVisible(false);
    reportPurchase(bought, starterPackData);
    // The amounts come from the verified reply, not from the data the offer was drawn with; the
    // balances are raised when the player confirms the message.
    showPurchaseSuccess(bought.coins, bought.cash, IAP_TYPE_STARTER_PACK, bought.data);
}

}  // namespace Tarlow
