#pragma once

// The player's reward countdowns tick only where they are shown: in the main lobby and in the store. Elsewhere, and
// while the game is put away, they stand still, and the time since they were last true is taken off them later.
namespace Tarlow {

/// The whole seconds that the player's countdowns have stood still since they were last true; 0 while that is not
/// known.
int rewardTimeAway();

/// Lowers the player's lucky spin and free coins countdowns by the seconds spent away, and has the open wheel, ladder
/// and store count on from there. With 0, those take the player's values up again.
void takeTimeAwayOffRewards(int seconds);

/// Takes the time that the countdowns have stood still off them, as before one of them is set anew.
void catchUpOnRewardTimes();

}  // namespace Tarlow
