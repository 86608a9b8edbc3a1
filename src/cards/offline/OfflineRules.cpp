/*
 * Holds the rules of the offline game apart from its screen: dealing within configured limits,
 * judging bids, choosing computer cards and scoring. The functions keep no state between calls,
 * and chance comes in through the caller's generator. dealHands fills in the card points that
 * safeBid adds up, and pointsTableMessage turns the round records into the JSON whose pointsTable
 * part statisticsRecord later reads.
 */
#include "cards/offline/OfflineRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/Strings.h"
#include "framework/ZSerialisationUtil.h"

namespace Tarlow {
namespace {

constexpr int kMostDealAttempts = 2000;
constexpr const char* kLevelKeys[] = {"easy", "mid", "hard", "user"};
constexpr int kOpenEnded = -1;
constexpr float kPointsPerSpareTrick = 0.1f;

void shuffle(std::array<int, kDeckSize>& deck, Random& random) {
    for (int i = 0; i < kDeckSize - 1; ++i) std::swap(deck[i], deck[random.between(i, kDeckSize - 1)]);
}

std::optional<int> lowestPlainCard(std::span<const int> candidates) {
    std::optional<int> lowest;
    for (const int card : candidates) {
        if (!isTrump(card) && (!lowest || rankOf(card) < rankOf(*lowest))) lowest = card;
    }
    return lowest;
}

/// Whether a card above it in its house has already been played.
bool isBiggerCardAvailableInHouse(int card, std::span<const int> thrownCards) {
    return std::ranges::any_of(thrownCards,
                               [card](int thrown) { return houseOf(thrown) == houseOf(card) && thrown > card; });
}

// Looks only at candidates with a higher card of their house among the played ones and takes the
// highest rank; on equal ranks the earlier candidate stays. With no such card the result is empty.
std::optional<int> highestPromotedCard(std::span<const int> candidates, std::span<const int> thrownCards) {
    std::optional<int> highest;
    for (const int card : candidates) {
        if (isBiggerCardAvailableInHouse(card, thrownCards) && (!highest || rankOf(card) > rankOf(*highest)))
            highest = card;
    }
    return highest;
}

std::string commaList(int count, auto textOf) {
    std::string list;
    for (int i = 0; i < count; ++i) list += (i > 0 ? "," : "") + textOf(i);
    return list;
}

}  // namespace

DealLimits DealLimits::from(const Value& condition) {
    const auto limit = [&](const char* key) { return condition[key].asInt(); };
    return {limit("minTrump"),
            limit("maxTrumps"),
            limit("maxAces"),
            limit("maxKings"),
            {limit("maxSpades"), limit("maxHearts"), limit("maxClubs"), limit("maxDiamonds")}};
}

bool checkCardPredefinedConditions(const std::vector<CardInfo>& hand, const DealLimits& limits) {
    const auto count = [&](int CardInfo::*field, int value) { return std::ranges::count(hand, value, field); };
    for (int house = 0; house < kHouseCount; ++house) {
        if (count(&CardInfo::house, house) > limits.maxOfHouse[house]) return false;
    }
    const auto trumps = count(&CardInfo::house, trumpHouse);
    return trumps >= limits.minTrump && trumps <= limits.maxTrumps && count(&CardInfo::rank, kAce) <= limits.maxAces &&
           count(&CardInfo::rank, kKing) <= limits.maxKings;
}

BySeat<std::vector<CardInfo>> dealHands(const DealLimits& limits, const ValueVector& cardsConfig, Random& random) {
    std::array<int, kDeckSize> deck;
    std::iota(deck.begin(), deck.end(), 0);

    BySeat<std::vector<CardInfo>> hands;
    // A deal is kept once all four hands pass. Each retry shuffles the deck as the last one left
    // it; after 2000 failures the last deal stands, so limits that cannot be met still end the
    // loop, with hands outside them.
    for (int attempt = 0; attempt < kMostDealAttempts; ++attempt) {
        shuffle(deck, random);
        for (auto& hand : hands) hand.clear();
        for (int i = 0; i < kDeckSize; ++i) hands[i % kSeatCount].push_back(CardInfo::of(deck[i]));
        if (std::ranges::all_of(hands, [&](const auto& hand) { return checkCardPredefinedConditions(hand, limits); }))
            break;
    }
    // Sorting and points wait until a deal is settled, since the check reads only house and rank.
    for (auto& hand : hands) {
        sortHand(hand);
        for (CardInfo& card : hand) card.point = entryAt(cardsConfig, card.id)["point"].asInt();
    }
    return hands;
}

int safeBid(const std::vector<CardInfo>& hand, const Value& bidRange, int level) {
    int points = 0;
    for (const CardInfo& card : hand) points += card.point;

    const ValueVector& brackets =
        bidRange[kLevelKeys[level >= kEasy && level <= kHard ? level : kUserLevel]].asVector();
    // Brackets must come in rising order, as the first that reaches the points wins and its place
    // in the list is the bid. With ends 5, 10 and -1, 7 points give 2 and 30 points give 3, -1
    // having no upper end; if none fits, the bid is 1.
    for (int i = 0; i < std::ssize(brackets); ++i) {
        const int end = brackets[i]["end"].asInt();
        if (end == kOpenEnded || points <= end) return i + 1;
    }
    return 1;
}

int getBestCard(std::span<const int> candidates, int level, std::span<const int> thrownCards, Random& random) {
    if (candidates.size() == 1) return candidates.front();
    // An easy seat plans only when it leads, that is when the played cards make whole tricks. It
    // opens the round with its lowest plain card and later leads its highest promoted one; if
    // there is none, or in another position or at another level, the pick is random.
    if (level == kEasy && thrownCards.size() % kSeatCount == 0) {
        const auto lead =
            thrownCards.empty() ? lowestPlainCard(candidates) : highestPromotedCard(candidates, thrownCards);
        if (lead) return *lead;
    }
    return candidates[random.between(0, static_cast<int>(candidates.size()) - 1)];
}

float getResultValue(int bid, int captured) {
    if (captured < bid) return std::fma(kPointsPerSpareTrick, static_cast<float>(captured), static_cast<float>(-bid));
    // A met bid counts in full, plus a tenth for each trick beyond it: 6 captured on a bid of 4
    // score 4.2.
    return std::fma(kPointsPerSpareTrick, static_cast<float>(captured - bid), static_cast<float>(bid));
}

std::string pointsTableMessage(std::span<const RoundRecord> rounds) {
    const int roundCount = static_cast<int>(rounds.size());
    BySeat<float> totals{};
    // The totals are added up as a side effect of building this list, so it must come before the
    // sort.
    const std::string roundList = commaList(roundCount, [&](int round) {
        const RoundRecord& record = rounds[round];
        const auto numbers = [](const BySeat<int>& values) {
            return commaList(kSeatCount, [&](int seat) { return std::to_string(values[seat]); });
        };
        const std::string scores = commaList(kSeatCount, [&](int seat) {
            const float score = getResultValue(record.roundBids[seat], record.roundCaptured[seat]);
            totals[seat] += score;
            return formatted("%.1f", score);
        });
        return formatted(R"({"bids":[%s],"captured":[%s],"scores":[%s]})", numbers(record.roundBids).c_str(),
                         numbers(record.roundCaptured).c_str(), scores.c_str());
    });

    // By whole tenths, so that rounding cannot part equal totals; those keep their seat order.
    BySeat<int> seats{0, 1, 2, 3};
    // Totals of 4.2, 7.1, 4.2 and -3 compare as 42, 71, 42 and -30, so the seats come out as 1, 0,
    // 2, 3.
    std::ranges::stable_sort(seats, std::greater{}, [&](int seat) { return std::lround(totals[seat] * 10); });
    const std::string ranks = commaList(kSeatCount, [&](int place) {
        return formatted(R"({"points":%f,"index":%d,"rank":%d})", totals[seats[place]], seats[place], place + 1);
    });
    return formatted(R"({"pointsTable":{"roundIndex":%d,"rounds":[%s],"ranking":{"ranks":[%s]}}})", roundCount - 1,
                     roundList.c_str(), ranks.c_str());
}

std::string statisticsRecord(const ValueMap& pointsTable, int seat, int rank) {
    ValueVector bidsMetByRound;
    for (const Value& round : pointsTable["rounds"].asVector()) {
        const Value& captured = round["captured"].at(seat);
        bidsMetByRound.emplace_back(captured.isNull() || captured.asInt() >= round["bids"].at(seat).asInt());
    }
    return ZLayer::ZSerialisationUtil::getStringFromValueMap({{"bidsMetByRound", bidsMetByRound}, {"rank", rank}});
}

}  // namespace Tarlow
