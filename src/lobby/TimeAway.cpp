#include "lobby/TimeAway.h"

#include <algorithm>
#include <limits>

#include "core/GameController.h"
#include "rewards/FreeCoins.h"
#include "rewards/LuckySpin.h"
#include "store/packs/IAPPopup.h"

namespace Tarlow {

int wholeSecondsSince(double millis) {
    // Half the range, so that a countdown can still lose them.
    constexpr int kLongest = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(
        std::clamp<double>((GameController::currentTimeMillis() - millis) / 1000, -kLongest, kLongest));
}

void takeTimeAwayOffRewards(int seconds) {
    for (const char* key : {PlayerDetailVO::kDailySpinTimeLeft, PlayerDetailVO::kFreeCoinTimeLeft})
        game().playerVO->setValueFor(key, playerNumber(key) - seconds);
    if (FreeCoins* ladder = FreeCoins::current()) ladder->updateTheTimer();
    if (LuckySpin* wheel = LuckySpin::current()) wheel->updateTheTimer();
    if (auto* store = dynamic_cast<IAPPopup*>(popups().getPopupWithId(POPUP_ID_IAP))) store->updateTheTimer();
}

}  // namespace Tarlow
