#pragma once

#include <string>

// Whether the player can pay a lobby's entry fee. `occasion` tells analytics where the coins ran out.
namespace Tarlow {

inline constexpr int kQuickRounds = 1;
inline constexpr int kClassicRounds = 5;

/// Stores the lobby as the one that the player has chosen. With too few coins it offers more, and answers false.
bool chooseAffordableLobby(int lobbyId, const std::string& occasion);
/// Offers what the player lacks of a stake.
void offerMissingCoins(int stake, const std::string& occasion);

}  // namespace Tarlow
