#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// Where a player without a stored login chooses one, or offline play when there is no connection. A screen that
/// switches accounts stores {"google":1}, or "facebook" or "guest", under "forceLogin": that login then starts at once,
/// and the choice shows only if it fails.
class LoginScreen : public GameScene {
public:
    LoginScreen();

    void onDismissPopup(int popupId, std::string data) override;

private:
    void AssetsLoaded() override;
    bool startForcedLogin();
    void offerChoice();
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    ZLayer::ZButton* addLoginButton(const ZLayer::LayoutData& element, const std::string& caption,
                                    ZLayer::ZButton::Callback onClick);
    Node* addLabel(const ZLayer::LayoutData& element);
    void addDealer(const ZLayer::LayoutData& element);

    void HD_OnGoogleLoginClicked(ZLayer::ZButton*);
    void HD_OnGuestClicked(ZLayer::ZButton*);
    void HD_OnOfflineClicked(ZLayer::ZButton*);

    // The road, in LoginScreen_Road.cpp.
    void checkInternet(ZServer::Mode mode);
    void onInternetCheck(bool isReachable);
    void onConfigDownload(ErrorCode code, const std::string& text);
    void onInventoryDownloadSuccess(ErrorCode code, const std::string&);
    void doLogin();
    void onLoginResponse(ErrorCode code, const std::string&);
    void onFBLoginResponse(ErrorCode code, const std::string&);
    void onGoogleLoginResponse(ErrorCode code, const std::string& answer);
    void onSocialLoginFailed(ErrorCode code, const std::string& kind);
    void onProfileLoadComplete(ErrorCode code);
    void onSocialProfileLoadComplete(ErrorCode code);
    void onProfileEdited();
    /// Keeps the consent line readable while the editor of a new guest is open.
    void liftDisclaimer(bool lifted);
    void onSocketConnect(ErrorCode code);
    void onConnectionFailed();
    /// Ends a road that failed.
    void stay();

    bool forced = false;
    ZServer::Mode loginMode = MODE_GUEST;
    ZLayer::ZButton* guestButton = nullptr;
    ZLayer::ZButton* googleButton = nullptr;
    ZLayer::ZButton* offlineButton = nullptr;
    Node* disclaimer = nullptr;
};

}  // namespace Tarlow
