/*
 * Turns short card names into ids, hands and tricks, so that tests can state cards readably;
 * handOf and trickOf build on cardsOf.
 */
#pragma once

#include <string_view>

#include "cards/CardRules.h"

// Cards as tests write them: "AS TH 2C".
namespace Tarlow {

inline std::vector<int> cardsOf(std::string_view names) {
    constexpr std::string_view kRanks = "23456789TJQKA";
    constexpr std::string_view kHouses = "SHCD";
    std::vector<int> cards;
    for (std::size_t at = 0; at < names.size(); at += 3) {
        // The id is house times 13 plus rank from the two: "KH" gives 1 * 13 + 11 = 24. Names must
        // be capitals, one space apart.
        cards.push_back(static_cast<int>(kHouses.find(names[at + 1]) * kHandSize + kRanks.find(names[at])));
    }
    return cards;
}

inline std::vector<CardInfo> handOf(std::string_view names) {
    std::vector<CardInfo> hand;
    for (const int card : cardsOf(names)) hand.push_back(CardInfo::of(card));
    return hand;
}

/// Led by seat 0.
inline Trick trickOf(std::string_view names) {
    Trick trick;
    for (const int card : cardsOf(names)) trick.push_back({card, static_cast<int>(trick.size())});
    return trick;
}

}  // namespace Tarlow
