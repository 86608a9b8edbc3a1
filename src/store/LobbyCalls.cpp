#include "store/LobbyCalls.h"

#include "core/GameController.h"
#include "core/ScreenCalls.h"
#include "core/screen/Navigation.h"
#include "framework/NotYetBuilt.h"

namespace Tarlow::lobbyCalls {

ClipNode* coverAllButCounters() {
    const auto counter = [](bool isCoin) { return screenCalls::hudCounterPosition(isCoin).value_or(Vec2{}); };
    return game().createHudCutOut(true, true, true, counter(true), counter(false));
}

void checkNotifications() { notYetBuilt("MainLobby"); }  // checkForNotificationsVisiblity

void refreshSpecialPackIcon() { notYetBuilt("MainLobby"); }  // refreshTenRupeeIcon

void openFreeCoins() { notYetBuilt("MainLobby"); }  // freeCoinsButtonClickFunc, or OnlineLobby's

void openLuckySpin() { notYetBuilt("MainLobby"); }  // spinWheelButtonClickFunc, or OnlineLobby's

}  // namespace Tarlow::lobbyCalls
