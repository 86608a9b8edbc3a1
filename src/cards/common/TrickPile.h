#pragma once

#include "cards/Card.h"

namespace Tarlow {

/// The cards that lie in the middle of a table. They are children of the table, which owns the pile.
class TrickPile {
public:
    /// How long a completed trick usually stays to be looked at.
    static constexpr float kLookTime = 0.5f;

    TrickPile(Node* table, int zOrder) : table(table), zOrder(zOrder) {}

    /// Lays a card before a seat, counted from the user's: 0 lower left, 1 lower right, 2 upper right, 3 upper left.
    Card* putCardOnTable(int cardId, int seatPosition);
    /// After `wait` seconds the first four cards fly to the winner and fade. They leave the pile at once.
    void removeTableCards(Vec2 winnerPosition, float wait = kLookTime);
    /// Takes all but the latest `count` cards off the table.
    void keepLast(int count);

    /// The lowest point that a card laid before any seat reaches, from the middle of the screen.
    static float lowestReach();

    /// In the order played.
    const std::vector<Card*>& cards() const { return tableCards; }

    /// Plays the animation of the first spade on another house, over the cards and without a sound.
    void SpadeBreakAnimation();

private:
    Node* table;
    int zOrder;
    std::vector<Card*> tableCards;
};

}  // namespace Tarlow
