#pragma once

#include <array>

#include "cards/CardRules.h"
#include "engine/base/Value.h"

// Reading the "pointsTable" of a round's end. It may come from the service, so any of it may be missing or wrong.
namespace Tarlow {

using SeatOrder = std::array<int, kSeatCount>;

/// The seats from first place to last; in seat order unless the ranking names each seat once.
SeatOrder seatsByPlace(const engine::ValueMap& pointsTable);
/// A seat's total in the ranking, or 0.
float rankedPoints(const engine::ValueMap& pointsTable, int seat);
/// With one decimal.
std::string scoreText(float score);

}  // namespace Tarlow
