/*
 * Runs the lobby for a user without a connection, where a game against the computer, the settings
 * and a try at connecting are the working buttons. The layout's elements are built one by one, and
 * the online features are drawn greyed with buttons that do nothing. Connecting shows the loader,
 * probes the network and ends in onInternetCheck, which either opens the login screen or leaves
 * the user here with a message.
 */
#include "cards/lobby/OfflineLobby.h"

#include "cards/lobby/SettingsOffline.h"
#include "core/native/Native.h"
#include "core/screen/Dealer.h"
#include "core/screen/Pictures.h"
#include "engine/ui/ScrollView.h"
#include "lobby/ConnectSteps.h"
#include "lobby/LobbyParts.h"
#include "lobby/LoginScreen.h"
#include "lobby/Seating.h"
#include "social/ExitPopup.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor offlineLobbySceneAssetList{.plistList = {"MainLobby/MainLobby.plist"}};

constexpr float kOpeningSlideTime = 1;
constexpr TextStyle kStatus{.size = 35, .align = HAlign::Left};

/// A button without any handler would be silent too.
void doNothing(ZLayer::ZButton*) {}

ZLayer::ZButton* idleButton(const std::string& frame) {
    return ZLayer::ZButton::createSpriteZButton("MainLobby", frame, doNothing);
}

// Null passes through, since a builder may leave its element out, as addSpecialPack does.
Node* greyed(Node* node) {
    if (node) node->setColour(kOfflineTint);
    return node;
}

}  // namespace

OfflineLobby::OfflineLobby() : GameScene(offlineLobbySceneAssetList, SCENE_ID_OFFLINE_LOBBY) {
    popups().removeAllPopups();
    game().stopSounds();  // The table's music would play on under the lobby's.
}

void OfflineLobby::AssetsLoaded() {
    GameScene::AssetsLoaded();
    LoadLayout("MainLobby/OfflineLobby");
    listenForBackKey(this, [this] { onBackKey(); });
    // The strip exists only if the layout had a "scrollRect", and can be scrolled only once that
    // is loaded.
    if (playStrip) playStrip->scrollToEnd(kOpeningSlideTime);
    game().playBGM("sounds/home_bgm.mp3");
}

Node* OfflineLobby::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.type == "Button2") return addButton(element);
    // Tested before the general case for labels, which would otherwise treat the status as a
    // greyed feature caption.
    if (element.is("Label", "offlineText")) return add(label("Offline", kStatus.within(element.size)), element);
    if (element.type == "Label") return greyed(addFeatureCaption(this, element));
    if (element.is("Rect", "LowerBase")) return addBottomBar(this, element);
    if (element.is("Rect", "logo")) return addLobbyLogo(this, element);
    // addButton hands this strip to addPlayTile, so the layout has to list it before the tiles.
    if (element.is("Rect", "scrollRect")) return playStrip = addPlayStrip(this, element);
    if (element.is("Rect", "arena_icon_base")) return greyed(add(sprite("MainLobby/arena_icon_base.png"), element));
    if (element.is("Rect", "dealer")) addChild(Dealer::inLobby(element));
    return nullptr;
}

// Names not handled here count as online features and come out greyed, so a new button that should
// work offline needs its own case above the last line.
Node* OfflineLobby::addButton(const ZLayer::LayoutData& element) {
    const std::string& name = element.name;
    if (name == "connect") return add(greenButton("Connect", &OfflineLobby::onConnectBtnClick, 40), element);
    if (name == "computer") return addPlayTile(playStrip, element, handler(&OfflineLobby::computerButtonClickFunc));
    if (name == "btnSettings") return add(zooming(spriteButton(element, &OfflineLobby::onSettingsClick)), element);
    return greyed(addOnlineFeature(element));
}

Node* OfflineLobby::addOnlineFeature(const ZLayer::LayoutData& element) {
    const std::string& name = element.name;
    // addPlayTile gives null for a name that is not a tile, and the search goes on with the icons.
    if (Node* tile = addPlayTile(playStrip, element, doNothing)) return tile;
    if (name == "spinWheel2") return looping(addSpinWheelIcon(this, element), "SpinWheel");
    if (name == "giftBox2") return looping(addFreeCoinsIcon(this, element), "Free_Rewards");
    if (name == "tenRupee") return addSpecialPack(element);
    // The remaining buttons are named after their picture, except "arena", whose picture is
    // "arena_icon".
    return add(zooming(idleButton(name == "arena" ? "arena_icon" : name)), element);
}

Node* OfflineLobby::addSpecialPack(const ZLayer::LayoutData& element) {
    // A player who has already bought the pack is not shown it.
    if (playerNumber(PlayerDetailVO::kIsSmallPackPurchased) != 0) return nullptr;
    ZLayer::ZButton* button = add(idleButton("tenRupee"), element);
    addSpecialPackIcon(button);
    return button;
}

void OfflineLobby::onConnectBtnClick(ZLayer::ZButton*) {
    logOfflineButton("offlineConnectBtnCounter", "connect_button");
    showLoader(true);
    // The answer comes later, when the lobby may be gone, so the callback is bound to its
    // lifetime. The loader stays up until onInternetCheck hides it.
    probeInternet(whileAlive(this, &OfflineLobby::onInternetCheck));
}

void OfflineLobby::computerButtonClickFunc(ZLayer::ZButton*) {
    // The game is started with a fixed guest, so it needs no stored profile.
    startComputerGame(PlayerDetailVO("guest", {{"name", "Guest"}, {"image", 1}, {"inventorySelectedFrame", 1}}));
}

void OfflineLobby::onSettingsClick(ZLayer::ZButton*) { openPopup<SettingsOffline>(); }

void OfflineLobby::onBackKey() {
    // While a popup is open the key does nothing here, so pressing it again does not stack a
    // second exit popup.
    if (!popups().getTopPopup()) openPopup<ExitPopup>(false, "", GAME_MODE_COMPUTER);
}

void OfflineLobby::onInternetCheck(bool isReachable) {
    // Hidden before the result is looked at, so that a failed probe gives the lobby back to the
    // user for another try.
    showLoader(false);
    if (!isReachable) return native().displayToast("No Internet connection!");
    goTo<LoginScreen>();
}

}  // namespace Tarlow
