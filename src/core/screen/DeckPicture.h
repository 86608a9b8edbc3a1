#pragma once

#include "core/GameController.h"
#include "core/screen/Pictures.h"

namespace Tarlow {

inline Skeleton* deckSkeleton(const std::string& skin) {
    auto* deck = make<Skeleton>(game().getCardSpinePath() + "Card");
    deck->setSkin(skin);
    return deck;
}

/// Decks count from 1.
inline std::string deckSkin(int deckId) { return "Card_" + std::to_string(deckId); }

/// The back of one card of a deck.
inline Skeleton* deckPicture(const std::string& skin) { return looping(deckSkeleton(skin), "Card_Idle"); }
inline Skeleton* deckPicture(int deckId) { return deckPicture(deckSkin(deckId)); }

}  // namespace Tarlow
