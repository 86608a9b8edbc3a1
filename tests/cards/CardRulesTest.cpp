/*
 * Checks the rules of sorting, following and winning on tables of short cases, with cards written
 * as names and turned into ids, hands and tricks by the helpers.
 */
#include <gmock/gmock.h>

#include "cards/CardNames.h"

namespace Tarlow {
namespace {

TEST(CardRulesTest, HandsRunByHouseAndFromTheAceDown) {
    std::vector<CardInfo> hand = handOf("2S 3D KH AC AS");
    sortHand(hand);
    std::vector<int> ids;
    for (const CardInfo& card : hand) ids.push_back(card.id);
    // These are AS, 2S, KH, AC and 3D: houses in the order S, H, C, D, and ranks falling within
    // each.
    EXPECT_THAT(ids, testing::ElementsAre(12, 0, 24, 38, 40));
}

TEST(CardRulesTest, PlayersFollowTrumpAndBeatWhenTheyCan) {
    const struct {
        const char *trick, *hand, *playable;
    } cases[] = {
        {"", "AS 2H 3D", "AS 2H 3D"},      {"5H", "AS KH 2H", "KH"},    {"AH KC", "AS 3H 2H 4D", "3H 2H"},
        {"5H 3S", "AS KH 2H", "KH 2H"},    {"QH", "9S 2S AC", "9S 2S"}, {"5H 9S", "JS 4S AC", "JS"},
        {"5H 9S", "4S AC 2D", "4S AC 2D"}, {"5H", "AC 2D", "AC 2D"},    {"7S", "AS 2S AH", "AS"},
        {"7S", "3S 2S AH", "3S 2S"},       {"7S", "AH 2D", "AH 2D"},
    };
    for (const auto& [trick, hand, playable] : cases) {
        std::vector<int> found;
        // The rule returns positions in the hand, which are turned back into ids. On 5H 9S, only
        // JS of JS 4S AC beats the trump; with 4S AC 2D nothing does, so all may be played.
        for (const int position : fetchPlayableCards(handOf(hand), trickOf(trick)))
            found.push_back(cardsOf(hand)[position]);
        EXPECT_EQ(found, cardsOf(playable)) << hand << " on " << trick;
    }
}

TEST(CardRulesTest, TheHighestTrumpOrElseTheHighestOfTheLedHouseHoldsTheTrick) {
    const struct {
        const char* trick;
        int holder;
        bool lastBreaksSpades;
    } cases[] = {
        {"2S", 0, false},   {"2S 3S", 1, false},       {"5H AC KD", 0, false},   {"5H 9H 7H", 1, false},
        {"TD 2S", 1, true}, {"TD 2S AH AD", 1, false}, {"TD 2S AD 3S", 3, true},
    };
    for (const auto& [trick, holder, lastBreaksSpades] : cases) {
        EXPECT_EQ(checkForHighCard(trickOf(trick)).seat, holder) << trick;
        EXPECT_EQ(breaksSpades(trickOf(trick)), lastBreaksSpades) << trick;
    }
}

}  // namespace
}  // namespace Tarlow
