/*
 * Checks the rules of the offline card table, first as pure functions on small hands and brackets,
 * then by letting computer seats play whole rounds. The last test joins the parts: hands dealt
 * under the packaged limits go through the playable-card filter, the card choice and the trick
 * winner, and the tricks captured are scored against the bids. Each Random has a fixed seed, so a
 * failure repeats exactly.
 */
#include "cards/CardNames.h"
#include "cards/offline/OfflineRules.h"
#include "core/screen/Screen.h"
#include "framework/ZSerialisationUtil.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

Value parsed(const std::string& json) { return ZLayer::ZSerialisationUtil::getValueMapFromString(json); }

TEST(OfflineRulesTest, LimitsAreInclusiveAndImpossibleOnesStillGiveADeal) {
    const DealLimits limits{.minTrump = 1, .maxTrumps = 2, .maxAces = 2, .maxKings = 1, .maxOfHouse = {13, 2, 13, 13}};
    EXPECT_TRUE(checkCardPredefinedConditions(handOf("AS KS AH 2H"), limits));
    // Each hand breaks one limit: no spade, three spades over maxTrumps 2, three aces over 2, two
    // kings over 1, and three hearts over the 2 at index 1 of maxOfHouse.
    for (const char* hand : {"2H", "4S 3S 2S", "AS AH AC", "KS KH", "2S 4H 3H 2H"}) {
        EXPECT_FALSE(checkCardPredefinedConditions(handOf(hand), limits)) << hand;
    }

    Random random(1);
    std::set<int> dealt;
    for (const auto& hand : dealHands(DealLimits::from({}), {}, random)) {
        EXPECT_EQ(hand.size(), kHandSize);
        // Ids go into a set, so a card dealt to two seats would leave it smaller than the deck
        // even when each hand has the right size.
        for (const CardInfo& card : hand) dealt.insert(card.id);
    }
    EXPECT_EQ(dealt.size(), kDeckSize);
}

TEST(OfflineRulesTest, TheBidIsTheFirstBracketThatHoldsThePoints) {
    const Value bidRange = parsed(R"({"easy":[{"end":5},{"end":9}],"user":[{"end":1},{"end":2},{"end":-1}]})");
    const struct {
        int points, level, bid;
    } cases[] = {{5, kEasy, 1}, {6, kEasy, 2}, {10, kEasy, 1}, {6, kMid, 1}, {99, kUserLevel, 3}, {2, -4, 2}};
    // An end is inclusive, so 5 points bid 1 and 6 bid 2. Points past the last end (10 at kEasy)
    // and a level with no list (kMid) both fall back to 1. An end of -1 is open, which gives 99
    // points the third bracket. Level -4 reads the "user" list: 2 points give 2 there, but would
    // give 1 in the "easy" one.
    for (const auto& [points, level, bid] : cases) {
        EXPECT_EQ(safeBid({CardInfo::of(0, points)}, bidRange, level), bid) << points << " at level " << level;
    }
}

TEST(OfflineRulesTest, OnlyAnEasySeatsLeadFollowsRules) {
    Random random(1);
    const auto choices = [&](const char* candidates, int level, const char* thrown) {
        std::set<int> chosen;
        // Fifty picks gather what may be chosen: one card in the set shows that a rule decided,
        // two that the pick was left to chance.
        for (int i = 0; i < 50; ++i) chosen.insert(getBestCard(cardsOf(candidates), level, cardsOf(thrown), random));
        return chosen;
    };
    using testing::UnorderedElementsAreArray;
    EXPECT_THAT(choices("2S 9H 3H 3C", kEasy, ""), UnorderedElementsAreArray(cardsOf("3H")));
    // With AC gone KC is the highest club left, while QH still has KH above it.
    EXPECT_THAT(choices("AS QH KC 2C", kEasy, "AC 3C 4C AH"), UnorderedElementsAreArray(cardsOf("KC")));
    EXPECT_EQ(choices("AS 2S", kEasy, "").size(), 2);
    EXPECT_EQ(choices("KC 2C", kEasy, "AC").size(), 2);
    EXPECT_EQ(choices("9H 3H", kHard, "").size(), 2);
}

TEST(OfflineRulesTest, ThePointsTableRanksEqualTotalsBySeat) {
    // A made bid scores itself plus 0.1 for each extra trick (bid 3, captured 4 gives 3.1). A
    // missed one scores minus the bid plus 0.1 for each trick taken (bid 4, captured 2 gives
    // -3.8). Seats 0 and 2 both total 4.1, and the lower seat gets the better rank.
    const RoundRecord rounds[] = {{{3, 5, 3, 4}, {4, 5, 4, 0}}, {{1, 1, 1, 4}, {1, 9, 1, 2}}};
    const std::string message = pointsTableMessage(rounds);
    EXPECT_EQ(message, R"({"pointsTable":{"roundIndex":1,"rounds":[)"
                       R"({"bids":[3,5,3,4],"captured":[4,5,4,0],"scores":[3.1,5.0,3.1,-4.0]},)"
                       R"({"bids":[1,1,1,4],"captured":[1,9,1,2],"scores":[1.0,1.8,1.0,-3.8]}],"ranking":{"ranks":[)"
                       R"({"points":6.800000,"index":1,"rank":1},{"points":4.100000,"index":0,"rank":2},)"
                       R"({"points":4.100000,"index":2,"rank":3},{"points":-7.800000,"index":3,"rank":4}]}}})");

    const ValueMap table = parsed(message)["pointsTable"].asMap();
    EXPECT_EQ(statisticsRecord(table, 0, 2), R"({"bidsMetByRound":[true,true],"rank":2})");
    // The rank is written as passed, not looked up: seat 3 stands fourth in this table, yet 5
    // comes out.
    EXPECT_EQ(statisticsRecord(table, 3, 5), R"({"bidsMetByRound":[false,false],"rank":5})");
}

// Plays one round with computer seats only and returns the tricks per seat. It works on its own
// copy of the hands, because thrown cards are erased from them, and it ends when the whole deck is
// thrown, so the hands must hold all of it. Cards already lying in the current trick count as
// thrown for the next choice.
BySeat<int> tricksOfComputerRound(BySeat<std::vector<CardInfo>> hands, int level, Random& random) {
    BySeat<int> captured{};
    std::vector<int> thrown;
    for (int seat = random.between(0, 3); std::ssize(thrown) < kDeckSize; ++captured[seat]) {
        Trick trick;
        for (; std::ssize(trick) < kSeatCount; seat = seatAfter(seat)) {
            std::vector<int> candidates;
            for (const int position : fetchPlayableCards(hands[seat], trick))
                candidates.push_back(hands[seat][position].id);
            thrown.push_back(getBestCard(candidates, level, thrown, random));
            trick.push_back({thrown.back(), seat});
            std::erase_if(hands[seat], [&](const CardInfo& card) { return card.id == thrown.back(); });
        }
        // The winner leads the next trick, and the outer loop's increment then credits the trick
        // to this same seat, so the assignment has to come last.
        seat = checkForHighCard(trick).seat;
    }
    return captured;
}

using PackagedBidsTest = support::GameTest;

TEST_F(PackagedBidsTest, ComputerSeatsMakeMostOfTheirBidsAndScoreMoreAtEachLevel) {
    constexpr int kRounds = 500;
    launchEmpty();
    const ValueMap& conditions = game().cardsConditionVO->getVO();
    const DealLimits limits = DealLimits::from(conditions["card_condition"]);

    float lowerLevelScore = 0;
    for (const int level : {kEasy, kMid, kHard}) {
        Random random(7);
        int made = 0;
        float score = 0;
        for (int round = 0; round < kRounds; ++round) {
            const auto hands = dealHands(limits, game().cardsConfig, random);
            const BySeat<int> captured = tricksOfComputerRound(hands, level, random);
            for (int seat = 0; seat < kSeatCount; ++seat) {
                ASSERT_TRUE(checkCardPredefinedConditions(hands[seat], limits));
                const int bid = safeBid(hands[seat], conditions["bidRange"], level);
                // At least 80 percent must be made: more than 1600 of the 2000 bids at each level.
                made += captured[seat] >= bid;
                score += getResultValue(bid, captured[seat]);
            }
        }
        EXPECT_GT(made, 0.8 * kRounds * kSeatCount) << "level " << level;
        // std::exchange hands back the previous level's score while storing this one, so each
        // level is compared with the one before it and kEasy with 0.
        EXPECT_GT(score, std::exchange(lowerLevelScore, score)) << "level " << level;
    }
}

}  // namespace
}  // namespace Tarlow
