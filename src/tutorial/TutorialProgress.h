#pragma once

#include "core/data/TutorialFlag.h"

// How the tutorial's outcome is kept, and where it leaves the player.
namespace Tarlow {

/// Tells the service, whose answer is not waited for, and changes the player in memory.
void recordTutorialFlag(TutorialFlag flag);

/// Whether a first game can follow the tutorial at once.
bool canPlayOnline();
void leaveForQuickLobby();
void leaveForMainLobby();

}  // namespace Tarlow
