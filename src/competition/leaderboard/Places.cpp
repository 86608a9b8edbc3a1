/*
 * Turns a rank into its short name and its medal, and logs the leaderboards' events under one
 * shared name.
 */
#include "competition/leaderboard/Places.h"

#include "core/GameController.h"
#include "core/screen/Builders.h"

namespace Tarlow {

std::string ordinal(int rank) {
    static constexpr const char* kOrdinals[kPrizePlaces] = {"1st", "2nd", "3rd", "4th", "5th"};
    // Ranks count from 1 and the array from 0, so rank 2 reads index 1; the check keeps 0 and 6
    // out of the array.
    return isPrizePlace(rank) ? kOrdinals[rank - 1] : "";
}

Sprite* medal(int rank, float scale) {
    // Rank 9 becomes 1 here, because its empty ordinal would name no picture.
    return scaled(sprite("Leaderboard/" + ordinal(isPrizePlace(rank) ? rank : 1) + ".png"), scale);
}

void logLeaderboardEvent(const std::string& value) { game().logEvent("leaderboard", value, "leaderboard"); }

}  // namespace Tarlow
