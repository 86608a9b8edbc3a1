/*
 * Passes the core's requests on to the screens. The requests to show something go straight to
 * navigation, while the others look up their screen at the moment of the call and do nothing when
 * it is absent. No pointer to a screen is kept between calls.
 */
#include "core/ScreenCalls.h"

#include "cards/offline/OfflineGamePlay.h"
#include "core/screen/Navigation.h"
#include "lobby/DisconnectPopup.h"
#include "lobby/Hud.h"
#include "lobby/MainLobby.h"
#include "lobby/NoInternetPopup.h"
#include "lobby/ReconnectPopup.h"
#include "lobby/SplashScreen.h"
#include "settings/profile/ProfileEdit.h"
#include "store/inventory/InventoryManager.h"
#include "table/GameplayScene.h"

namespace Tarlow::screenCalls {

void showSplashScreen() { goTo<SplashScreen>(); }

void showReconnectPopup() { openPopup<ReconnectPopup>(); }

void showNoInternetPopup() { openPopup<NoInternetPopup>(); }

void showDisconnectPopup() { openPopup<DisconnectPopup>(); }

void startInventory() { inventory(); }

void runLobbyPopupSequence() {
    if (auto* lobby = currentSceneAs<MainLobby>()) lobby->openPopupWithSequence();
}

void refreshLeaderboardStats() {
    if (ProfileEdit* editor = ProfileEdit::findOpen()) editor->updateLeaderboardStats();
}

// The orientation is not passed on, since the tables' handler takes no argument. The online and
// the offline table are looked up as separate scene types, and a lookup that does not match gives
// null.
void rotateTable(int) {
    if (auto* table = currentSceneAs<GameplayScene>()) table->onScreenRotation();
    if (auto* table = currentSceneAs<OfflineGamePlay>()) table->onScreenRotation();
}

void refreshHud() {
    if (Hud::getObject()) hud().refreshComponents();
}

void reanchorHud(int orientation) {
    if (Hud::getObject()) hud().RefreshAnchoredObjectsOnOrientationchange(orientation);
}

void pulseHudCounter(bool isCoin) {
    if (Hud::getObject()) isCoin ? hud().animateHUDCoin() : hud().animateHUDCash();
}

void countHudCounter(bool isCoin, int from, int to) {
    if (Hud::getObject()) isCoin ? hud().animateHUDCoinText(from, to) : hud().animateHUDCashText(from, to);
}

// Empty while there is no display, so the caller must check before it uses the position.
std::optional<Vec2> hudCounterPosition(bool isCoin) {
    if (!Hud::getObject()) return {};
    return isCoin ? hud().getCoinIconPosition() : hud().getCashIconPosition();
}

}  // namespace Tarlow::screenCalls
