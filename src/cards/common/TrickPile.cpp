/*
 * Lays played cards in the middle of the table and clears them by trick. The list holds cards in
 * the order played, so the oldest trick is at its front, and a card leaves the list as soon as its
 * removal begins.
 */
#include "cards/common/TrickPile.h"

#include <algorithm>

#include "skeleton/Skeleton.h"

namespace Tarlow {
namespace {

struct Landing {
    /// From the middle of the screen.
    Vec2 tableCardOffset;
    /// The lean, and the direction that it is seen from.
    Vec2 tableCardAngles;
    float tableCardScale;
};

// Indexed by seat position, so the order must follow the seats.
constexpr Landing kLandings[kSeatCount] = {
    {{-150, -150}, {17, -95}, 0.75f},
    {{150, -150}, {17, -90}, 0.75f},
    {{135, 120}, {20, -85}, 0.7f},
    {{-135, 120}, {20, -95}, 0.7f},
};

constexpr float kFlightTime = 0.5f;
constexpr float kFadeTime = 0.5f;
constexpr float kCollectedScale = 0.25f;

}  // namespace

Card* TrickPile::putCardOnTable(int cardId, int seatPosition) {
    game().playSFX("sounds/trhow_card_sfx.mp3");
    const auto& [offset, angles, scale] = kLandings[seatPosition];
    Card* card = addTo(table, scaled(make<Card>(cardId, kCardSize, false), scale), visibleCentre() + offset, zOrder);
    card->setTilt(angles.x, angles.y);
    tableCards.push_back(card);
    return card;
}

// Each landing is worked out as for a real card: centred on the origin, tilted, then scaled and
// moved. The bounds take in the corners that the lean pushes down.
float TrickPile::lowestReach() {
    float lowest = 0;
    for (const auto& [offset, angles, scale] : kLandings) {
        const Transform laid = Transform::placement(offset, 0, {scale, scale}) * Transform::tilt(angles.x, angles.y) *
                               Transform::placement(Vec2{} - kCardSize.centre());
        lowest = std::min(lowest, laid.bounds({{}, kCardSize}).bottom());
    }
    return lowest;
}

void TrickPile::removeTableCards(Vec2 winnerPosition, float wait) {
    // With five cards down, the first four go and the fifth, already part of the next trick,
    // stays.
    const auto trickEnd = tableCards.begin() + std::min<std::size_t>(kSeatCount, tableCards.size());
    for (Card* card : std::span(tableCards.begin(), trickEnd)) {
        // With the usual wait a card is gone after 0.5 + 0.5 + 0.5 = 1.5 seconds, and removes
        // itself.
        card->runAction(sequence(delay(wait),
                                 together(moveTo(kFlightTime, winnerPosition), scaleTo(kFlightTime, kCollectedScale)),
                                 fadeOut(kFadeTime), removeSelf()));
    }
    tableCards.erase(tableCards.begin(), trickEnd);
}

void TrickPile::keepLast(int count) {
    // The oldest cards go first; a count of 0 clears the pile.
    while (std::ssize(tableCards) > count) {
        tableCards.front()->removeFromParent();
        tableCards.erase(tableCards.begin());
    }
}

void TrickPile::SpadeBreakAnimation() {
    auto* burst = addTo(table, make<Skeleton>("res/spine/Spade_Break/Spade_Break"), visibleCentre(), zOrder);
    burst->setName("Spade_Break");
    burst->play(0, "Spade_Break");
}

}  // namespace Tarlow
