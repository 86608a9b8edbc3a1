// From the tap on a login button to the main lobby.
#include "core/native/Native.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/ConnectSteps.h"
#include "lobby/LoginScreen.h"
#include "lobby/MainLobby.h"
#include "server/ConfigManager.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"
#include "settings/profile/ProfileEdit.h"
#include "store/inventory/InventoryManager.h"

namespace Tarlow {
namespace {

// The guest and both social logins store the id under the key that the lobby's reportNewPushId()
// later compares with the platform's current id.
void storePushId() { game().setStringForKey("pushId", native().getPushID()); }

void logLogin(const std::string& kind) {
    game().logEvent("login", kind, "login");
    logFirstTime("first_loggedIn", "login_" + kind);
}

void openMainLobby() { goTo<MainLobby>(false); }

}  // namespace

void LoginScreen::checkInternet(ZServer::Mode mode) {
    showLoader(true);
    // Kept in a member because the probe and the downloads that follow answer later; doLogin()
    // reads it only after them.
    loginMode = mode;
    probeInternet(whileAlive(this, &LoginScreen::onInternetCheck));
}

void LoginScreen::onInternetCheck(bool isReachable) {
    if (!isReachable) return onConnectionFailed();
    // A configuration already in place skips the inventory, consent and billing steps too, so a
    // second tap after a refused login goes straight to doLogin().
    if (isConfigurationDownloaded()) return doLogin();
    configManager().downloadGC(whileAlive(this, &LoginScreen::onConfigDownload));
}

void LoginScreen::onConfigDownload(ErrorCode code, const std::string& text) {
    applyConfiguration(text);
    if (code != ERROR_CODE_OK) return onConnectionFailed();
    inventory().startWithInventory(whileAlive(this, &LoginScreen::onInventoryDownloadSuccess));
}

void LoginScreen::onInventoryDownloadSuccess(ErrorCode code, const std::string&) {
    if (code != ERROR_CODE_OK) return onConnectionFailed();
    native().requestConsentPopup();
    startBillingAndFacebook();
    doLogin();
}

void LoginScreen::doLogin() {
    // Any mode other than Facebook or Google falls to the guest handler. The three handlers share
    // one signature, which lets a single variable hold whichever is chosen.
    const auto onAnswer = loginMode == MODE_FACEBOOK ? &LoginScreen::onFBLoginResponse
                          : loginMode == MODE_GOOGLE ? &LoginScreen::onGoogleLoginResponse
                                                     : &LoginScreen::onLoginResponse;
    server().loginAs(loginMode, whileAlive(this, onAnswer));
}

void LoginScreen::onLoginResponse(ErrorCode code, const std::string&) {
    // Only a lost connection brings up the offline button and the toast; another error just ends
    // the road.
    if (code == ERROR_CODE_NO_CONNECTION) return onConnectionFailed();
    if (code != ERROR_CODE_OK) return stay();
    logFirstTime("first_login_done", "login_done", "ftue_login");
    storePushId();
    game().setLoginGuest(true);
    server().getProfile(whileAlive(this, &LoginScreen::onProfileLoadComplete));
    logLogin("guest");
}

void LoginScreen::onFBLoginResponse(ErrorCode code, const std::string&) {
    if (code != ERROR_CODE_OK) return onSocialLoginFailed(code, "facebook");
    storePushId();
    game().setLoginFacebook(true);
    server().getProfile(whileAlive(this, &LoginScreen::onSocialProfileLoadComplete));
    logLogin("facebook");
}

void LoginScreen::onGoogleLoginResponse(ErrorCode code, const std::string& answer) {
    if (code != ERROR_CODE_OK) return onSocialLoginFailed(code, "google");
    // An OK code is not enough here: the answer must also hold "data" before Google is set as the
    // login and the profile is fetched.
    if (ZLayer::ZSerialisationUtil::getValueMapFromString(answer).contains("data")) {
        storePushId();
        game().setLoginGoogle(true);
        server().getProfile(whileAlive(this, &LoginScreen::onSocialProfileLoadComplete));
    } else {
        stay();
    }
    logLogin("google");
}

void LoginScreen::onSocialLoginFailed(ErrorCode code, const std::string& kind) {
    // A missing connection is not logged as a refused login.
    if (code != ERROR_CODE_NO_CONNECTION) game().logEvent("login_fail", kind, "login_fail");
    stay();
}

void LoginScreen::onProfileLoadComplete(ErrorCode code) {
    if (code != ERROR_CODE_OK) return stay();
    // A forced guest login skips the editor and opens no socket here; the lobby's own
    // isUserConnected() starts connecting once its assets are loaded.
    if (forced) return openMainLobby();
    // The editor hides the busy overlay once it shows.
    openPopup<ProfileEdit>();
    liftDisclaimer(true);
}

void LoginScreen::onSocialProfileLoadComplete(ErrorCode code) {
    if (code != ERROR_CODE_OK) return stay();
    sockets().connect(whileAlive(this, &LoginScreen::onSocketConnect));
}

void LoginScreen::onProfileEdited() {
    liftDisclaimer(false);
    // Under maintenance the socket is left alone, since the lobby's gate stays shut even with one
    // and fetches a fresh configuration instead.
    if (game().isMaintenaceOn()) return openMainLobby();
    showLoader(true);
    sockets().connect(whileAlive(this, &LoginScreen::onSocketConnect));
}

void LoginScreen::onSocketConnect(ErrorCode code) {
    if (code != ERROR_CODE_OK) return stay();
    showLoader(false);
    openMainLobby();
}

void LoginScreen::onConnectionFailed() {
    // Comes first because a forced login may have shown no buttons yet: stay() then offers the
    // choice, and only after that can the offline button be revealed.
    stay();
    if (offlineButton) offlineButton->setVisible(true);
    native().displayToast("No Internet connection!");
}

void LoginScreen::stay() {
    showLoader(false);
    if (forced) offerChoice();
}

}  // namespace Tarlow
