// The gate before the online features, and the road back online: configuration, inventory, profile, socket.
#include "core/data/TutorialFlag.h"
#include "core/screen/Ads.h"
#include "lobby/Hud.h"
#include "lobby/LobbyParts.h"
#include "lobby/MainLobby.h"
#include "lobby/MaintenancePopup.h"
#include "server/ConfigManager.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"
#include "store/inventory/InventoryManager.h"

namespace Tarlow {
namespace {

constexpr float kLoaderLingerTime = 0.5f;

constexpr const char* kDownloadFailed = "No Internet connection!";
constexpr const char* kServiceUnreachable = "No internet connection!";
constexpr const char* kLoginFailed = "Something went wrong!";

}  // namespace

bool MainLobby::isUserConnected(ZLayer::ZButton::Callback action) {
    if (sockets().isConnected() && !game().isMaintenaceOn()) return true;
    showLoader(true);
    retryCallback = std::move(action);
    silentLogin.startNewRoad();
    // Under maintenance only a fresh configuration can tell that it is over.
    if (isConfigurationDownloaded() && !game().isMaintenaceOn()) {
        resumeStoredLogin();
    } else {
        configManager().resetGC();
        configManager().downloadGC(whileAlive(this, &MainLobby::onConfigDownload));
    }
    return false;
}

void MainLobby::onConfigDownload(ErrorCode code, const std::string& text) {
    applyConfiguration(text);
    if (code != ERROR_CODE_OK) return giveUpConnecting(kDownloadFailed);
    inventory().startWithInventory(whileAlive(this, &MainLobby::onInventoryDownloadSuccess));
}

void MainLobby::onInventoryDownloadSuccess(ErrorCode code, const std::string&) {
    if (code != ERROR_CODE_OK) return giveUpConnecting(kDownloadFailed);
    native().requestConsentPopup();
    startBillingAndFacebook();
    resumeStoredLogin();
}

void MainLobby::resumeStoredLogin() {
    loadAllAds();
    if (!server().isAuthTokenAvailable()) return giveUpConnecting(kLoginFailed);
    server().getProfile(whileAlive(this, &MainLobby::onProfileLoadComplete));
}

void MainLobby::onProfileLoadComplete(ErrorCode code) {
    if (code == ERROR_CODE_UNAUTHORIZED) return doReLoginSilent();
    if (code != ERROR_CODE_OK) return giveUpConnecting(kServiceUnreachable);
    if (game().isMaintenaceOn()) {
        showLoader(false);
        retryCallback = nullptr;
        return openMaintenancePopup();
    }
    if (game().getBoolForKey("isGameUpdated")) return doReLoginSilent();
    showFreshProfile();
    sockets().connect(whileAlive(this, &MainLobby::onSocketConnect));
}

/// The lobby was built from the stored profile, which may be days old.
void MainLobby::showFreshProfile() {
    updateTimerAfterIntruption(0);
    refreshFreeCoinCounter();
    refreshLuckySpinCounter();
    if (playerNumber(spinWheel.timeKey) > 0) refreshComponents(REMINDER_LUCKY_SPIN);
    if (playerNumber(freeCoins.timeKey) > 0) refreshComponents(REMINDER_FREE_COINS);
    refreshTenRupeeIcon();
    updateUIFromGetProfile();
    if (Hud::getObject()) hud().refreshComponents();
}

void MainLobby::doReLoginSilent() {
    if (!silentLogin.attempt(whileAlive(this, &MainLobby::onLoginResponse))) giveUpConnecting(kLoginFailed);
}

void MainLobby::onLoginResponse(ErrorCode code) {
    if (code == ERROR_CODE_OK) return server().getProfile(whileAlive(this, &MainLobby::onProfileLoadComplete));
    giveUpConnecting(code == ERROR_CODE_NO_CONNECTION ? kServiceUnreachable : kLoginFailed);
}

void MainLobby::onSocketConnect(ErrorCode code) {
    if (code != ERROR_CODE_OK) {
        updateButtonsIfUserConnected(false);
        return giveUpConnecting(kServiceUnreachable);
    }
    updateButtonsIfUserConnected(true);
    // Closing the last popup runs the sequence already, and a second run would open the next popup twice.
    const bool isLastPopup = isOpen(POPUP_ID_NO_INTERNET) && popups().getPopupStack().size() == 1;
    popups().dismissThis(POPUP_ID_NO_INTERNET);
    if (!isLastPopup) openPopupWithSequence();
    runAfter(kLoaderLingerTime, [this] { showLoader(false); });
}

void MainLobby::giveUpConnecting(const std::string& toast) {
    showLoader(false);
    native().displayToast(toast);
}

void MainLobby::openMaintenancePopup() {
    updateButtonsIfUserConnected(false);
    // A return from elsewhere asks again, and may meet the notice still shown.
    const auto isNotice = [](const auto& popup) { return dynamic_cast<MaintenancePopup*>(popup.get()) != nullptr; };
    if (!std::ranges::any_of(popups().getPopupStack(), isNotice)) openPopup<MaintenancePopup>();
}

/// Banners come only over a connection, so without one the logo need not lean away from them, and stands clear of the
/// connect button instead.
void MainLobby::placeLogo(bool connected) {
    if (logo) logo->setPositionX(connected ? leaningLogoX : leaningLogoX + logoLean());
}

void MainLobby::updateButtonsIfUserConnected(bool connected) {
    if (Hud::getObject()) hud().setOnlineIndicator(connected);
    if (connectButton) connectButton->setVisible(!connected);
    placeLogo(connected);
    if (tutorialFlag() == TUTORIAL_FLAG_DONE) {
        setFtueUiVisible(connected);
        retryCallback = nullptr;
    }
    for (Node* control : onlineControls) control->setColour(connected ? kWhite : kOfflineTint);
}

}  // namespace Tarlow
