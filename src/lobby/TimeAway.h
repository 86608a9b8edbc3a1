#pragma once

// The player's reward countdowns stand still while the game is put away; a lobby takes that time off on its return.
namespace Tarlow {

/// Since a time of `GameController::currentTimeMillis`, in a range that a countdown can still lose.
int wholeSecondsSince(double millis);

/// Lowers the player's lucky spin and free coins countdowns by the seconds spent away, and has the open wheel, ladder
/// and store count on from there. With 0, those take the player's values up again.
void takeTimeAwayOffRewards(int seconds);

}  // namespace Tarlow
