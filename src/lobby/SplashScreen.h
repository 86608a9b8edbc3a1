#pragma once

#include "core/screen/Screen.h"
#include "lobby/ConnectSteps.h"

namespace Tarlow {

/// The first screen. It refreshes the stored settings, loads the shared sheets, fetches the configuration and starts
/// the services; then it goes to the login screen or, with a stored login, to the main lobby.
class SplashScreen : public GameScene {
public:
    SplashScreen();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData) override { return nullptr; }
    void updateSplashScene();
    void updateLoading();

    void onConfigDownload(ErrorCode code, const std::string& text);
    void onInventoryDownloadSuccess(ErrorCode code, const std::string&);
    void onLoginComplete();
    void onProfileLoadComplete(ErrorCode code);
    bool doReLoginSilent();
    void onLoginResponse(ErrorCode code);
    void onSocketConnect(ErrorCode code);
    void checkIfIapInitialized();
    void onPendingPurchase();

    ZLayer::Preloader sharedAssets;
    SilentLogin silentLogin;
    Node* makersLogo = nullptr;
    bool hasStayedLongEnough = false;
};

}  // namespace Tarlow
