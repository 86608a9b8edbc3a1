#pragma once

#include <vector>

// The rules of the game, the same at every table. A card is its id: house × 13 + rank.
namespace Tarlow {

inline constexpr int kSeatCount = 4;
inline constexpr int kHouseCount = 4;
inline constexpr int kHandSize = 13;
inline constexpr int kDeckSize = kHouseCount * kHandSize;
inline constexpr int kFaceDown = -1;

enum House { kSpades, kHearts, kClubs, kDiamonds };
enum Rank { kTwo = 0, kTen = 8, kJack, kQueen, kKing, kAce };

inline constexpr int trumpHouse = kSpades;

constexpr bool isCardId(int cardId) { return cardId >= 0 && cardId < kDeckSize; }
constexpr bool isSeat(int seat) { return seat >= 0 && seat < kSeatCount; }
constexpr int seatAfter(int seat, int steps = 1) { return (seat + steps) % kSeatCount; }

/// A face-down card is a spade of the rank -1.
constexpr int houseOf(int cardId) { return cardId < kDeckSize ? cardId / kHandSize : kDiamonds; }
constexpr int rankOf(int cardId) { return cardId - kHandSize * houseOf(cardId); }
constexpr bool isTrump(int cardId) { return houseOf(cardId) == trumpHouse; }

struct CardInfo {
    int id;
    /// What the card adds to a computer seat's bid.
    int point;
    int house;
    int rank;

    static constexpr CardInfo of(int cardId, int point = 0) { return {cardId, point, houseOf(cardId), rankOf(cardId)}; }
};

/// The order of a hand: spades, hearts, clubs, diamonds, each from the ace down.
constexpr bool comesBefore(int a, int b) { return houseOf(a) == houseOf(b) ? a > b : a < b; }
void sortHand(std::vector<CardInfo>& hand);

struct Play {
    int cardId;
    int seat;
};

/// The cards on the table, the led one first.
using Trick = std::vector<Play>;

/// Which of two cards wins: `holder`, which holds the trick, or the later `challenger`. With `byRankOnly`, cards of
/// two plain houses compare by their ranks.
int returnHighCardFrom(int holder, int challenger, bool byRankOnly = false);

/// The play that holds a trick of at least one card.
Play checkForHighCard(const Trick& trick);

/// The positions in a hand of the cards that may be played to a trick, ascending. A player follows the led house, or
/// else trumps, and must beat the high card when able. Never empty while the hand has a card.
std::vector<int> fetchPlayableCards(const std::vector<CardInfo>& hand, const Trick& trick);

/// Whether the trick's latest card is a spade on a lead of another house.
bool breaksSpades(const Trick& trick);

}  // namespace Tarlow
