#pragma once

#include "core/data/PlayerDetailVO.h"

// A player's lifetime figures, as the profiles show them.
namespace Tarlow {

/// How far the player has come towards the next level, from 0 to 100.
int levelPercent(const PlayerDetailVO& player);

// "4/10 (40%)", with the games among friends.
std::string quickGamesWon(const PlayerDetailVO& player);
std::string classicGamesWon(const PlayerDetailVO& player);

std::string shareOfBidsMet(const PlayerDetailVO& player);
std::string totalWinnings(const PlayerDetailVO& player);
std::string bestWinStreak(const PlayerDetailVO& player);

}  // namespace Tarlow
