#pragma once

#include "engine/base/Value.h"
#include "framework/Vocabulary.h"

// Who sits at a table when a lobby opens it.
namespace Tarlow {

class PlayerDetailVO;

/// The "_id" of a seat that nobody has taken yet.
inline constexpr const char* kEmptySeatId = "abcd1234";

/// Opens the offline table against three easy computer players. Only the name and the picture of `player` count.
void startComputerGame(const PlayerDetailVO& player);

/// Seats the player at an online table that has yet to find the others.
void seatPlayerAlone();
/// The players of a table that is still being filled, with a placeholder in each free seat.
ValueVector withEmptySeats(ValueVector players);

}  // namespace Tarlow
