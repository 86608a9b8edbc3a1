/*
 * Passes the requests of the store's popups on to whichever lobby is the current scene; the scene
 * is looked up afresh on each call, so no pointer to a lobby is kept here.
 */
#include "store/LobbyCalls.h"

#include "core/GameController.h"
#include "core/ScreenCalls.h"
#include "core/screen/Navigation.h"
#include "lobby/MainLobby.h"
#include "lobby/OnlineLobby.h"

namespace Tarlow::lobbyCalls {

ClipNode* coverAllButCounters() {
    // A counter whose position is not known becomes a zero vector, so the cut-out still gets two
    // points.
    const auto counter = [](bool isCoin) { return screenCalls::hudCounterPosition(isCoin).value_or(Vec2{}); };
    return game().createHudCutOut(true, true, true, counter(true), counter(false));
}

void refreshSpecialPackIcon() {
    if (auto* lobby = currentSceneAs<MainLobby>()) lobby->refreshTenRupeeIcon();
}

void openFreeCoins() {
    if (auto* lobby = currentSceneAs<MainLobby>()) lobby->freeCoinsButtonClickFunc(nullptr);
    if (auto* lobby = currentSceneAs<OnlineLobby>()) lobby->freeCoinsButtonClickFunc(nullptr);
}

void openLuckySpin() {
    if (auto* lobby = currentSceneAs<MainLobby>()) lobby->spinWheelButtonClickFunc(nullptr);
    if (auto* lobby = currentSceneAs<OnlineLobby>()) lobby->spinWheelButtonClickFunc(nullptr);
}

}  // namespace Tarlow::lobbyCalls
