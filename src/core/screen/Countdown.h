#pragma once

#include <functional>
#include <string>

#include "engine/text/Label.h"
#include "framework/Vocabulary.h"

// A countdown is a label that keeps its seconds left in its tag. What happens when it runs out is up to the tick:
//
//     startCountdown(timer, [this] { if (tickCountdown(timer) <= 0) onTimeUp(); });
namespace Tarlow {

/// Without one, a time reads 01:02:05.
using TimeFormat = std::function<std::string(int seconds)>;

/// Sets the seconds left and shows them. A time that is over shows as zero.
void setCountdown(Label* countdown, int seconds, const TimeFormat& format = {});

/// Calls `tick` every second, first in a second, for as long as the label lives. One that runs keeps its beat.
void startCountdown(Label* countdown, std::function<void()> tick);
void stopCountdown(Label* countdown);
bool isCountdownRunning(const Label* countdown);

/// Shows the seconds left and returns them; the label is left with one fewer.
int tickCountdown(Label* countdown, const TimeFormat& format = {});
/// The same for one of the player's reward times, whose value under `playerKey` follows the label and is true from now.
int tickPlayerCountdown(Label* countdown, const char* playerKey, const TimeFormat& format = {});

}  // namespace Tarlow
