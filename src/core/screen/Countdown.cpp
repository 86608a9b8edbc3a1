/*
 * Keeps a whole countdown on its label: the tag holds the seconds left, and a timer with a fixed
 * name calls the tick once a second. Nothing here ends a countdown at zero, so the tick has to
 * stop it or act on the value it gets back.
 */
#include "core/screen/Countdown.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/data/PlayerDetailVO.h"

namespace Tarlow {
namespace {

constexpr const char* kTimer = "countdown";

}  // namespace

void setCountdown(Label* countdown, int seconds, const TimeFormat& format) {
    // Only the text stops at zero. A value of -3 shows as 0 but stays -3 in the tag.
    const int shown = std::max(seconds, 0);
    countdown->setTag(seconds);
    countdown->setText(format ? format(shown) : GameController::getDisplayTime(shown));
}

void startCountdown(Label* countdown, std::function<void()> tick) { countdown->schedule(kTimer, 1, std::move(tick)); }

void stopCountdown(Label* countdown) { countdown->unschedule(kTimer); }

bool isCountdownRunning(const Label* countdown) { return countdown->isScheduled(kTimer); }

// With 5 in the tag the label shows 5, keeps 4 and 5 is returned, so a result of 0 comes on the
// very tick that shows zero.
int tickCountdown(Label* countdown, const TimeFormat& format) {
    const int seconds = countdown->getTag();
    setCountdown(countdown, seconds, format);
    countdown->setTag(seconds - 1);
    return seconds;
}

int tickPlayerCountdown(Label* countdown, const char* playerKey, const TimeFormat& format) {
    const int seconds = tickCountdown(countdown, format);
    // Reads the tag after the step, so the stored value is one below the returned one, and -1 once
    // zero has been shown.
    game().playerVO->setValueFor(playerKey, countdown->getTag());
    game().playerVO->rewardTimesTrueAt = GameController::currentTimeMillis();
    return seconds;
}

}  // namespace Tarlow
