/*
 * Prepares the game behind a logo screen and then picks the next scene. AssetsLoaded starts the
 * timers and the loading tick; once the shared sheets are in and the shortest stay is over, a
 * chain of callbacks runs in a fixed order: configuration, inventory, profile, socket, billing,
 * pending purchase. A step that fails leaves the chain for the lobby or the login screen, unless a
 * silent login can renew a rejected one. Stored settings carry facts between the steps, such as
 * isGameUpdated, which is written at the start and read when the profile arrives.
 */
#include "lobby/SplashScreen.h"

#include "core/native/Native.h"
#include "core/screen/Ads.h"
#include "core/screen/Dealer.h"
#include "engine/io/Files.h"
#include "engine/render/Pictures.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/LoginScreen.h"
#include "lobby/MainLobby.h"
#include "server/ConfigManager.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"
#include "store/IAPManager.h"
#include "store/inventory/InventoryManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor splashSceneAssetList;
/// Not the scene's own, which would be unloaded with it: these stay for the life of the game.
const ZLayer::AssetDescriptor sharedAssetList{
    .plistList = {"Common/Common.plist", "CountryList/CountryList.plist", "Hud/Hud.plist"},
    .audioList2 = {ZLayer::kTapSound}};

constexpr float kMakersLogoTime = 1;
// Longer than the maker's logo is shown, so the dealer gets about a second even when the sheets
// are in at once.
constexpr float kShortestStay = 2;
constexpr float kBillingPollInterval = 1;
constexpr const char* kLoadingTimer = "updateLoading";
constexpr const char* kBillingTimer = "checkIfIapInitialized";

/// Stores the default of every setting that is still missing.
void storeDefaults() {
    for (const char* key :
         {"curLangId", "tutorialFlag", "totalWinCounter", "offlinePlayBtnCounter", "offlineConnectBtnCounter"}) {
        // Writing back what was read leaves a stored value as it is, and saves the getter's
        // default for a missing one.
        game().setIntegerForKey(key, game().getIntegerForKey(key));
    }
    for (const char* key : {"loginGuest", "loginGoogle", "loginFB", "loginApple", "isRateUsShown", "isLaterPressed"}) {
        game().setBoolForKey(key, game().getBoolForKey(key));
    }
    for (const std::string& key : {game().getVersionConfigStr(), std::string("lang_ver")}) {
        // A missing version counts as "1", the same default that applyLocalConfiguration compares
        // with.
        game().setStringForKey(key, game().getStringForKey(key, "1"));
    }
}

/// A new version renews the login, and may ask for a rating again.
void noticeUpdate() {
    const std::string versionCode = native().getVersionCode();
    const bool isUpdated = game().getStringForKey("versionCode") != versionCode;
    // Written on every launch, so the flag stands only for the launch that first meets a new
    // version; the next one finds the codes equal and clears it.
    game().setBoolForKey("isGameUpdated", isUpdated);
    if (!isUpdated) return;
    game().setStringForKey("versionCode", versionCode);
    game().setBoolForKey("isRateUsShown", false);
    game().setIntegerForKey("totalWinCounter", 0);
    game().setBoolForKey("isLaterPressed", false);
}

void loadStoredData() {
    game().setSFXEnabled(game().getBoolForKey("isSFXEnable", true));
    game().setBGMEnabled(game().getBoolForKey("isBGMEnable", true));
    game().setIntegerForKey("gameCounter", game().getIntegerForKey("gameCounter") + 1);
    storeDefaults();
    noticeUpdate();
    // Comes after the stored choice has been applied, so that the music is not preloaded for a
    // player who has turned it off.
    if (game().bgmEnabled) game().preloadSFX("sounds/home_bgm.mp3");
}

void storeImagesLocally() {
    for (const char* folder : {"Avatar", "Frames", "Gifts"}) files().createFolder(files().writableFolder() + folder);
}

/// The packaged configuration holds only while it is newer than the stored one.
void applyLocalConfiguration() {
    const std::string text = files().read("res/ConfigConstant" + game().getBuildVersionForConfig()).value_or("");
    const Value version = ZLayer::ZSerialisationUtil::getValueMapFromString(text)["conf_ver"];
    // A tie keeps the stored one: with 7 stored, a packaged 7 is ignored and a packaged 8 is
    // taken.
    if (game().getIntegerForKey(game().getVersionConfigStr(), 1) >= version.asInt()) return;
    game().setGlobalConfigVOs(text);
    game().setStringForKey(game().getVersionConfigStr(), version.asString());
}

void openMainLobby() { goTo<MainLobby>(false); }

void openLoginScreen() {
    // This is also reached with a token still stored, as when the server has rejected it, so the
    // player is logged out before the scene changes.
    game().logoutPlayer();
    goTo<LoginScreen>();
}

/// A player who has logged in before gets the lobby, which connects when it is asked to.
void takeOfflineRoute() { server().isAuthTokenAvailable() ? openMainLobby() : openLoginScreen(); }

}  // namespace

SplashScreen::SplashScreen()
    : GameScene(splashSceneAssetList, SCENE_ID_SPLASH),
      sharedAssets(sharedAssetList, ZLayer::Preloader::Sounds::Preload) {}

void SplashScreen::AssetsLoaded() {
    GameScene::AssetsLoaded();
    add(scaled(Sprite::fromFile("res/BG/menuBg1.jpg"), 1.18f), visibleCentre());
    makersLogo = add(Sprite::fromFile("z_logo.png"), visibleCentre());
    runAfter(kMakersLogoTime, [this] { updateSplashScene(); });

    loadStoredData();
    schedule(kLoadingTimer, 0, [this] { updateLoading(); });
    // Sheets that are in after 0.8 seconds still wait for this; if they take 3 seconds, the flag
    // is already set and the download starts at once.
    runAfter(kShortestStay, [this] { hasStayedLongEnough = true; });
    storeImagesLocally();
    logFirstTime("first_first_open", "first_open");
    game().setIntegerForKey("GamePlayExitType", EXIT_TYPE_NONE);
    game().callOrientationChanged(native().getCurrentOrientation());
}

void SplashScreen::updateSplashScene() {
    // The logo, the deck and the label share a column right of the centre: on a screen 1920 wide
    // it is at 1113.6, while the dealer stands at 960 - 624 = 336.
    const auto atHeight = [](float share) { return Vec2{visibleSize().width * 0.58f, visibleSize().height * share}; };
    makersLogo->setVisible(false);
    add(make<Dealer>(Dealer::Pose::Standing), {visibleCentre().x - 624, 440 - extraHeight() / 4});
    // After a long first frame this comes before the sheet's own turn.
    pictures().loadSheet("Common/Common.plist");
    add(scaled(sprite("Common/logo.png"), 0.7f), atHeight(0.7f));

    Skeleton* deck = add(make<Skeleton>("res/spine/CardShuffle_2/Card"), atHeight(0.4f));
    deck->setSkin("Card_1");
    deck->play(0, "CardShuffle", true);
    add(label("Initializing...", {.size = 25}), atHeight(0.26f));
    logFirstTime("first_screen_load", "screen_load");
}

void SplashScreen::updateLoading() {
    // loadNext has to be asked first: it does a share of the loading on each tick, and with the
    // operands swapped nothing would load until the stay was over.
    if (sharedAssets.loadNext() || !hasStayedLongEnough) return;
    // Stopped before the download is asked for, or the next tick would ask again.
    unschedule(kLoadingTimer);
    applyLocalConfiguration();
    // A scene that was left while it was still loading may have fetched a configuration for itself; that one would
    // stop this download before it asks.
    configManager().resetGC();
    configManager().downloadGC(whileAlive(this, &SplashScreen::onConfigDownload));
}

void SplashScreen::onConfigDownload(ErrorCode code, const std::string& text) {
    // This and the ad networks come before the code is checked, so they run after a failed
    // download too; billing, Facebook and the inventory need a successful one.
    applyConfiguration(text);
    startAdNetworks();
    if (code != ERROR_CODE_OK) return takeOfflineRoute();
    startBillingAndFacebook();
    inventory().startWithInventory(whileAlive(this, &SplashScreen::onInventoryDownloadSuccess));
}

void SplashScreen::onInventoryDownloadSuccess(ErrorCode code, const std::string&) {
    // Without a token the login screen follows, whatever the code; with one, a failed inventory
    // leads to the lobby without a profile request.
    if (code == ERROR_CODE_OK && server().isAuthTokenAvailable()) return onLoginComplete();
    takeOfflineRoute();
}

void SplashScreen::onLoginComplete() { server().getProfile(whileAlive(this, &SplashScreen::onProfileLoadComplete)); }

void SplashScreen::onProfileLoadComplete(ErrorCode code) {
    if (code == ERROR_CODE_OK) {
        // During maintenance the lobby opens without a socket, and pending purchases are not
        // looked at.
        if (game().isMaintenaceOn()) return openMainLobby();
        // A successful silent login loads the profile again and so comes back here with the flag
        // still set; the socket's turn comes once doReLoginSilent gives false.
        if (game().getBoolForKey("isGameUpdated") && !game().isLoginFacebook() && doReLoginSilent()) return;
        return sockets().connect(whileAlive(this, &SplashScreen::onSocketConnect));
    }
    // Logging in would revoke the deletion, which only the player may do.
    if (game().getBoolForKey("isPendingDeletion")) return openLoginScreen();
    // Only a rejected login is worth renewing; after other errors the stored one is kept.
    if (code != ERROR_CODE_UNAUTHORIZED) return takeOfflineRoute();
    if (!doReLoginSilent()) openLoginScreen();
}

bool SplashScreen::doReLoginSilent() { return silentLogin.attempt(whileAlive(this, &SplashScreen::onLoginResponse)); }

void SplashScreen::onLoginResponse(ErrorCode code) {
    if (code == ERROR_CODE_OK) return onLoginComplete();
    if (code != ERROR_CODE_NO_CONNECTION) return openLoginScreen();
    // The toast belongs to the current scene, so it has to come after the change.
    takeOfflineRoute();
    game().createToastMsg("Our servers are under maintenance currently, you can try again in a while");
}

void SplashScreen::onSocketConnect(ErrorCode code) {
    // Without a socket the lobby opens at once, and the wait for billing is left out.
    if (code != ERROR_CODE_OK) return openMainLobby();
    schedule(kBillingTimer, kBillingPollInterval, [this] { checkIfIapInitialized(); });
}

void SplashScreen::checkIfIapInitialized() {
    if (!IAPManager::getInstance()->getIsIapInitialized()) return;
    // Stopped first, so that the next poll cannot ask for the pending purchases a second time.
    unschedule(kBillingTimer);
    IAPManager::getInstance()->consumePendingPurchase(whileAlive(this, &SplashScreen::onPendingPurchase));
}

void SplashScreen::onPendingPurchase() { openMainLobby(); }

}  // namespace Tarlow
