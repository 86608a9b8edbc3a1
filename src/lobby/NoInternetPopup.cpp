/*
 * Gives the player two ways on after the connection is lost. Connect opens the socket again and,
 * once that succeeds, closes the popup and lets the screens beneath it catch up. Home settles an
 * open prize overlay and goes to the main lobby.
 */
#include "lobby/NoInternetPopup.h"

#include "competition/leaderboard/LeaderboardPrizeClaimedOverlay.h"
#include "friends/room/PWFMatchMaking.h"
#include "lobby/MainLobby.h"
#include "rewards/LuckySpin.h"
#include "server/SocketManager.h"
#include "store/packs/IAPPopup.h"

namespace Tarlow {

Dialog::Content NoInternetPopup::describe() {
    return {.analyticsName = "NoInternetPopup",
            .title = "No Connection",
            .message = "Please connect to Internet to continue.",
            .messageStyle = {.size = 42, .outline = {kBlack, 1}},
            .resume = {"Connect", handler(&NoInternetPopup::HD_onReconnectBtnClick)},
            .exit = {"Home", handler(&NoInternetPopup::HD_onHomeBtnClick)},
            .isExitHarmless = true,
            .buttonFontSize = 45,
            .backKey = BackKey::IsSwallowed};
}

void NoInternetPopup::AssetsLoaded() {
    Dialog::AssetsLoaded();
    if (auto* room = currentSceneAs<PWFMatchMaking>()) room->onNoInternetPopup();
}

void NoInternetPopup::HD_onReconnectBtnClick(ZLayer::ZButton*) {
    showLoader(true);
    sockets().connect(whileAlive(this, &NoInternetPopup::onSocketConnect));
}

void NoInternetPopup::HD_onHomeBtnClick(ZLayer::ZButton*) {
    // The prize has to be collected before the scene changes. If no such popup is open, the null
    // pointer passes through the cast and the step is skipped.
    ZLayer::ZPopup* payout = popups().getPopupWithId(POPUP_ID_LEADERBOARD_PRIZE_CLAIMED);
    if (auto* overlay = dynamic_cast<LeaderboardPrizeClaimedOverlay*>(payout))
        overlay->collectPrizeIfNoInternetHomePressed();
    close();
    goTo<MainLobby>(false);
}

void NoInternetPopup::onSocketConnect(ErrorCode code) {
    showLoader(false);
    // After a failure the popup stays, with the loader gone, so that Connect can be tapped again.
    if (code != ERROR_CODE_OK) return;
    close();
    // The three checks are independent, since the wheel or the store may be open over a scene.
    if (auto* room = currentSceneAs<PWFMatchMaking>()) room->updateSceneAfterInterruption();
    if (LuckySpin* wheel = LuckySpin::current()) wheel->updatePopupAfterInterruption();
    if (auto* store = dynamic_cast<IAPPopup*>(popups().getPopupWithId(POPUP_ID_IAP)))
        store->updatePopupAfterInterruption();
}

}  // namespace Tarlow
