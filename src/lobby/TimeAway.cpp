#include "lobby/TimeAway.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/GameController.h"
#include "rewards/FreeCoins.h"
#include "rewards/LuckySpin.h"
#include "store/packs/IAPPopup.h"

namespace Tarlow {
namespace {

// Half the range, so that a countdown can lose as much again.
constexpr int kLongest = std::numeric_limits<int>::max() / 2;

int wholeSecondsSince(double millis) {
    return static_cast<int>(
        std::clamp<double>((GameController::currentTimeMillis() - millis) / 1000, -kLongest, kLongest));
}

}  // namespace

int rewardTimeAway() {
    const std::optional<double>& trueAt = game().playerVO->rewardTimesTrueAt;
    return trueAt ? std::max(wholeSecondsSince(*trueAt), 0) : 0;
}

void takeTimeAwayOffRewards(int seconds) {
    PlayerDetailVO& player = *game().playerVO;
    for (const char* key : {PlayerDetailVO::kDailySpinTimeLeft, PlayerDetailVO::kFreeCoinTimeLeft}) {
        // A countdown that is long over stays over, however often it is lowered.
        const std::int64_t left = std::int64_t{playerNumber(key)} - seconds;
        player.setValueFor(key, static_cast<int>(std::clamp<std::int64_t>(left, -kLongest, kLongest)));
    }
    // What is left of a second counts the next time; a clock that was put back starts again from now.
    const double now = GameController::currentTimeMillis();
    player.rewardTimesTrueAt = std::min(player.rewardTimesTrueAt.value_or(now) + seconds * 1000.0, now);

    if (FreeCoins* ladder = FreeCoins::current()) ladder->updateTheTimer();
    if (LuckySpin* wheel = LuckySpin::current()) wheel->updateTheTimer();
    if (auto* store = dynamic_cast<IAPPopup*>(popups().getPopupWithId(POPUP_ID_IAP))) store->updateTheTimer();
}

void catchUpOnRewardTimes() {
    if (const int away = rewardTimeAway()) takeTimeAwayOffRewards(away);
}

}  // namespace Tarlow
