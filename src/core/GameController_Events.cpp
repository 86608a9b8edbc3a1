/*
 * Handles events that reach the game from outside the current screen: logout, socket messages, a
 * lost connection and rotation of the device. The listener setters give the sockets callbacks into
 * this controller. A handler first changes the player data, a flag or the connection, and then
 * asks the screens to show the result. Which popup appears can depend on the current scene and on
 * the popup already on top.
 */
#include "core/GameController.h"
#include "core/ScreenCalls.h"
#include "core/data/PlayerDetailVO.h"
#include "core/screen/Navigation.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "framework/ZSerialisationUtil.h"
#include "server/FacebookManager.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"

using namespace Tarlow;
using ZLayer::ZSerialisationUtil;

namespace {

// False when no popup is open; the null test has to come before the id is read.
bool isOnTop(PopupId id) { return popups().getTopPopup() && popups().getTopPopup()->getPopupId() == id; }

}  // namespace

void GameController::logoutPlayer() {
    setBoolForKey("isPendingDeletion", false);
    // A forced Facebook login follows at once, and needs the session.
    const bool keepsFacebook =
        ZSerialisationUtil::getValueMapFromString(getStringForKey("forceLogin")).contains("facebook");
    auto& facebook = *ZServer::FacebookManager::getInstance();
    if (!keepsFacebook && facebook.isLoggedIn()) facebook.logout();
    files().remove(playerVO->getFileName());
    // The tutorial flag goes together with the token. A player without a token keeps it.
    if (server().isAuthTokenAvailable()) {
        keyValueStore().remove("authToken");
        keyValueStore().remove("tutorialFlag");
    }
    setLoginGuest(false);
    setLoginGoogle(false);
    setLoginFacebook(false);
    setLoginApple(false);
    sockets().disconnectSocket();
}

void GameController::setBasicSocketListener() {
    sockets().removeOldSocketListener.assign([this](const std::string&) { onRemoveOldSocket(); });
    sockets().connectionLostListener.assign([this](ErrorCode) { onDisconnectSocket(); });
}

void GameController::startListeningForIapRefundUpdate() {
    sockets().iapRefundUpdateListener.assign([this](const std::string&) { onIapRefundUpdate(); });
}

void GameController::startListeningForDataUpdateNotification() {
    sockets().dataUpdateNotificationListener.assign(std::bind_front(&GameController::onDataUpdateNotification, this));
}

void GameController::onDisconnectSocket() {
    // Comes before the scene checks, so the unfinished game is forgotten during offline play too,
    // where no popup follows.
    playerVO->forgetUnfinishedGame();
    if (scenes().currentSceneId == SCENE_ID_OFFLINE_GAMEPLAY) return;
    // At the table the player is offered a reconnect, unless that popup is already on top. In
    // other scenes the update popup takes precedence over the one about the connection.
    if (scenes().currentSceneId == SCENE_ID_GAMEPLAY) {
        if (!isOnTop(POPUP_ID_RECONNECT)) screenCalls::showReconnectPopup();
    } else if (!isOnTop(POPUP_ID_UPDATE)) {
        screenCalls::showNoInternetPopup();
    }
}

void GameController::onRemoveOldSocket() {
    sockets().disconnectSocket();
    screenCalls::showDisconnectPopup();
}

void GameController::onIapRefundUpdate() {
    // Set before the popup test, so the refund stays recorded when an open popup keeps the lobby
    // sequence from starting now.
    isIAPRefunded = true;
    if (!popups().getTopPopup()) screenCalls::runLobbyPopupSequence();
}

void GameController::onDataUpdateNotification(const std::string& payload) {
    const ValueMap message = ZSerialisationUtil::getValueMapFromString(payload);
    const Value& data = message["data"];
    // A message may carry either balance, both or neither; an absent key leaves its value alone.
    // The number replaces the stored one and is not added: 500 coins and a message with 700 give
    // 700.
    for (const char* balance : {PlayerDetailVO::kCash, PlayerDetailVO::kCoins}) {
        if (data.has(balance)) playerVO->setValueFor(balance, data[balance].asInt());
    }
    if (const char* placements = PlayerDetailVO::kLeaderboardPlacements; data.has(placements)) {
        playerVO->setValueFor(placements, data[placements].asVector());
        screenCalls::refreshLeaderboardStats();
    }
    screenCalls::refreshHud();
}

void GameController::callOrientationChanged(int orientation) {
    if (orientation == 0) return;
    // Must run before deviceOrientation is overwritten, since the unknown value is what marks the
    // first report.
    if (deviceOrientation == ZLayer::LAYOUT_ORIENTATION_UNKNOWN) initialDeviceOrientation = orientation;
    deviceOrientation = orientation;
    // With no listener the orientation is still recorded, but the HUD and the table are not moved.
    if (!orientationListener) return;
    // The display first: popups place their cut-outs by its counters.
    screenCalls::reanchorHud(orientation);
    orientationListener(orientation);
    screenCalls::rotateTable(orientation);
}
