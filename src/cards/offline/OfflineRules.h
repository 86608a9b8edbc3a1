#pragma once

#include <array>
#include <span>
#include <string>

#include "cards/CardRules.h"
#include "engine/base/Random.h"
#include "engine/base/Value.h"

// What the service would do at an online table: dealing, the computer's bids and cards, and keeping the score.
namespace Tarlow {

template <class T>
using BySeat = std::array<T, kSeatCount>;

// Dealing.

/// What one hand may hold; all are inclusive.
struct DealLimits {
    int minTrump;
    int maxTrumps;
    int maxAces;
    int maxKings;
    std::array<int, kHouseCount> maxOfHouse;

    /// From the configuration's "card_condition".
    static DealLimits from(const engine::Value& condition);
};

bool checkCardPredefinedConditions(const std::vector<CardInfo>& hand, const DealLimits& limits);
/// Four sorted hands within the limits, or the last of many tries when the limits allow none. `cardsConfig` has each
/// card's "point".
BySeat<std::vector<CardInfo>> dealHands(const DealLimits& limits, const engine::ValueVector& cardsConfig,
                                        engine::Random& random);

// The computer.

enum SeatLevel { kEasy, kMid, kHard, kUserLevel };

/// The number of the first bracket of the configuration's "bidRange" that the hand's points fall into, or 1.
int safeBid(const std::vector<CardInfo>& hand, const engine::Value& bidRange, int level);

/// One of the legal `candidates`, which must not be empty. Only an easy seat's lead follows rules; the rest is chance.
/// `thrownCards` are those played in this round.
int getBestCard(std::span<const int> candidates, int level, std::span<const int> thrownCards, engine::Random& random);

// The score.

struct RoundRecord {
    BySeat<int> roundBids{};
    BySeat<int> roundCaptured{};
};

/// The bid and a tenth for each trick over it, or minus the bid and a tenth for each trick taken.
float getResultValue(int bid, int captured);
/// The message of a round's end, as the service would send it.
std::string pointsTableMessage(std::span<const RoundRecord> rounds);
/// What the service is told of a game against the computer.
std::string statisticsRecord(const engine::ValueMap& pointsTable, int seat, int rank);

}  // namespace Tarlow
