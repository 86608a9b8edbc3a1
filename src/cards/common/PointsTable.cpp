/*
 * Reads a round's result for the score popups, so a missing or wrong ranking still gives usable
 * values.
 */
#include "cards/common/PointsTable.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace Tarlow {

using namespace engine;

SeatOrder seatsByPlace(const ValueMap& pointsTable) {
    constexpr SeatOrder kBySeat{0, 1, 2, 3};
    SeatOrder order;
    // A place without an "index" takes its own number.
    for (int place = 0; place < kSeatCount; ++place) {
        const Value& seat = pointsTable["ranking"]["ranks"].at(place)["index"];
        order[place] = seat.isNull() ? place : seat.asInt();
    }
    // Ranks naming seats 2, 0, 0, 1 repeat 0 and lack 3, so the whole ranking gives way to 0, 1,
    // 2, 3.
    return std::ranges::is_permutation(order, kBySeat) ? order : kBySeat;
}

float rankedPoints(const ValueMap& pointsTable, int seat) {
    float points = 0;
    for (const Value& entry : pointsTable["ranking"]["ranks"].asVector()) {
        if (entry["index"].asInt() == seat && entry.has("points")) points = entry["points"].asFloat();
    }
    return points;
}

std::string scoreText(float score) {
    // Tenths that cancel leave a tiny remainder, whose sign must not show.
    return formatted("%.1f", std::abs(score) < 0.05f ? 0.f : score);
}

}  // namespace Tarlow
