#pragma once

#include "cards/Card.h"

namespace Tarlow {

/// The user's cards, spread along the bottom of a table. They are children of the table, which owns the hand.
class Hand {
public:
    /// How far the cards that may be played stand out.
    static constexpr Vec2 kRise{0, 85};

    Hand(Node* table, int zOrder) : table(table), zOrder(zOrder) {}

    /// The middle of the spread.
    Vec2 playerCardsPos;

    /// Replaces the cards. They come up from below the screen in hand order, and cannot be played yet.
    void deal(std::vector<int> cardIds, const Card::ClickCallback& onCardClick);
    /// False when the card is not in the hand. The gap stays until the next `refreshPlayerCardDeck`.
    bool remove(int cardId);

    /// Left to right.
    const std::vector<Card*>& cards() const { return handCards; }
    /// The same cards, for the rules.
    std::vector<CardInfo> cardInfos() const;
    /// Null when the card is not in the hand.
    Card* find(int cardId) const;

    /// Lowers the spread where the screen is too short for cards raised by `rise` to pass under those on the table,
    /// whose ranks would be hidden. Called once the layout has placed it.
    void passUnderTable(float rise = kRise.y);

    /// Where card `position` of `count` rests.
    Vec2 restingPlace(int position, int count) const;
    /// Brings every card to its resting place.
    void refreshPlayerCardDeck();
    /// Raises the cards that may be played to a trick.
    void raisePlayableCards(const Trick& trick, bool interactable = true);
    void disableCards();
    /// Lets the cards show just above the dimming of a popup that has just opened, for the user to bid by. A popup
    /// opened after it, such as the reconnection, still covers them.
    void showAbove(ZLayer::ZPopup* popup);
    /// Puts them back under the popups.
    void putUnderPopups();

private:
    Node* table;
    int zOrder;
    bool isLifted = false;
    std::vector<Card*> handCards;
};

}  // namespace Tarlow
