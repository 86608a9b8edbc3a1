#include "core/ScreenCalls.h"

#include "core/screen/Navigation.h"
#include "framework/NotYetBuilt.h"
#include "store/inventory/InventoryManager.h"

namespace Tarlow::screenCalls {

void showSplashScreen() { notYetBuilt("SplashScreen"); }

void showReconnectPopup() { notYetBuilt("ReconnectPopup"); }

void showNoInternetPopup() { notYetBuilt("NoInternetPopup"); }

void showDisconnectPopup() { notYetBuilt("DisconnectPopup"); }

void startInventory() { inventory(); }

void runLobbyPopupSequence() {
    if (scenes().currentSceneId == SCENE_ID_MAIN_LOBBY) notYetBuilt("MainLobby");
}

void refreshLeaderboardStats() {
    if (popups().getPopupWithId(POPUP_ID_PROFILE_EDIT)) notYetBuilt("ProfileEdit");
}

void rotateTable(int) {
    if (scenes().currentSceneId == SCENE_ID_GAMEPLAY) notYetBuilt("GameplayScene");
    if (scenes().currentSceneId == SCENE_ID_OFFLINE_GAMEPLAY) notYetBuilt("OfflineGamePlay");
}

void refreshHud() { notYetBuilt("Hud"); }

void reanchorHud(int) { notYetBuilt("Hud"); }

void pulseHudCounter(bool) { notYetBuilt("Hud"); }

void countHudCounter(bool, int, int) { notYetBuilt("Hud"); }

std::optional<Vec2> hudCounterPosition(bool) {
    notYetBuilt("Hud");
    return {};
}

}  // namespace Tarlow::screenCalls
