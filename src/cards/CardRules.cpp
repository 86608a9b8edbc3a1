/*
 * Decides which card holds a trick and which cards of a hand may answer it. Comparing two cards is
 * the base: the high card of a trick comes from repeating it along the plays, and the playable
 * cards from setting each card of the hand against that high card.
 */
#include "cards/CardRules.h"

#include <algorithm>

namespace Tarlow {
namespace {

std::vector<int> positionsWhere(const std::vector<CardInfo>& hand, auto isWanted) {
    std::vector<int> positions;
    for (int position = 0; position < std::ssize(hand); ++position) {
        if (isWanted(hand[position])) positions.push_back(position);
    }
    return positions;
}

}  // namespace

void sortHand(std::vector<CardInfo>& hand) { std::ranges::sort(hand, comesBefore, &CardInfo::id); }

int returnHighCardFrom(int holder, int challenger, bool byRankOnly) {
    if (houseOf(holder) != houseOf(challenger)) {
        // The two of spades, 0, takes the trick from the ace of hearts, 25. The ace of clubs, 38,
        // does not take it from 25 or any other heart, unless `byRankOnly` lets the ranks decide.
        if (isTrump(challenger)) return challenger;
        if (isTrump(holder) || !byRankOnly) return holder;
    }
    return rankOf(holder) > rankOf(challenger) ? holder : challenger;
}

Play checkForHighCard(const Trick& trick) {
    // The trick must not be empty. The first play also meets itself in the loop, which changes
    // nothing.
    Play high = trick.front();
    for (const Play& play : trick) {
        if (returnHighCardFrom(high.cardId, play.cardId) == play.cardId) high = play;
    }
    return high;
}

std::vector<int> fetchPlayableCards(const std::vector<CardInfo>& hand, const Trick& trick) {
    const auto any = [](const CardInfo&) { return true; };
    if (trick.empty()) return positionsWhere(hand, any);

    const int highCard = checkForHighCard(trick).cardId;
    const auto follows = [ledHouse = houseOf(trick.front().cardId)](const CardInfo& card) {
        return card.house == ledHouse;
    };
    const bool canFollow = std::ranges::any_of(hand, follows);

    // A card that does not follow can win only as a trump. If hearts are led and a spade holds the
    // trick, no heart wins, so a hand with hearts may play any of them.
    std::vector<int> winning = positionsWhere(hand, [&](const CardInfo& card) {
        return (follows(card) || !canFollow) && returnHighCardFrom(highCard, card.id) == card.id;
    });
    if (!winning.empty()) return winning;
    return canFollow ? positionsWhere(hand, follows) : positionsWhere(hand, any);
}

bool breaksSpades(const Trick& trick) {
    return !trick.empty() && isTrump(trick.back().cardId) && !isTrump(trick.front().cardId);
}

}  // namespace Tarlow
