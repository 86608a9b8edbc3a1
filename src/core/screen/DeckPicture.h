#pragma once

#include "core/GameController.h"
#include "skeleton/Skeleton.h"

namespace Tarlow {

/// The back of one card of a deck; decks count from 1.
inline Skeleton* deckPicture(int deckId) {
    auto* deck = make<Skeleton>(game().getCardSpinePath() + "Card");
    deck->setSkin("Card_" + std::to_string(deckId));
    deck->play(0, "Card_Idle", true);
    return deck;
}

}  // namespace Tarlow
