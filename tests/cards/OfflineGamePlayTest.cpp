/*
 * Plays the offline table through the screen, with a fixed seed where the course of the game
 * matters. The single tests cover bidding, raised cards, time-outs, the score board, ads and the
 * way out. The whole-game test at the end watches every card that is laid, then checks legality,
 * trick winners and scores against its own statement of the rules. A game that starts from the
 * offline lobby differs from one seated directly, in its ads for one, so some tests go through
 * that lobby first.
 */
#include "cards/OfflineTable.h"
#include "cards/lobby/OfflineLobby.h"
#include "engine/base/Strings.h"
#include "support/Drawing.h"
#include "table/InGameScoreBoard.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using OfflineGamePlayTest = OfflineTable<>;

TEST_F(OfflineGamePlayTest, TheUserBidsAndPlaysOnlyRaisedCards) {
    seed = 3;
    launchEmpty();
    game().setBoolForKey("vibrateEnable", true);
    sitDown();
    EXPECT_THAT(sounds.looping(), ElementsAre("sounds/bgm_gameplay.mp3"));

    waitFor("MAKE BID");
    wait(2);
    picture("OfflineBidSelectPopup");
    // The second pick replaces the first, so the seat shows 7 and not 3.
    tap("bid_3");
    tap("bid_7");
    tap("OK");
    waitFor("0 / 7", 1);

    // On to a turn with cards on the table, and some in the hand that may not be played.
    for (waitForUsersTurn(); cardsThrown() % kSeatCount < 2 || playableCards().size() == handCards().size();
         waitForUsersTurn()) {
        throwCard(firstPlayable());
    }
    wait(3);
    picture("OfflineGamePlay");
    EXPECT_GT(host.vibrations, 0);

    const int thrownBefore = cardsThrown();
    ASSERT_NE(firstPlayable(), nullptr);
    // The height of one playable card is the measure for the whole hand: playable cards share it,
    // and the others lie 85 lower.
    const float raisedY = firstPlayable()->getPosition().y;
    for (Card* card : handCards()) {
        EXPECT_NEAR(card->getPosition().y, card->isInteractable() ? raisedY : raisedY - 85, 0.1f);
    }
    const Vec2 grip = gripOf(firstPlayable());
    const std::size_t handSize = handCards().size();
    // Two quick taps at the same point play the card. The point is taken beforehand, because the
    // card moves once it is thrown.
    tapAt(grip);
    tapAt(grip);
    wait(0.5f);
    EXPECT_EQ(cardsThrown(), thrownBefore + 1);
    EXPECT_EQ(handCards().size(), handSize - 1);

    // The test throws nothing more, so the user's turns run out and play themselves until a spade
    // breaks. That is slow, hence the long limit.
    waitFor("Spade_Break", 400);
    wait(0.65f);
    picture("Spade_Break");
}

// Runs the table once for each of the other screen shapes. The shape has to be set before the
// launch, and the scene is searched for bare areas under the bid popup, at the table and under the
// menu.
class OfflineGamePlayShapesTest : public OfflineGamePlayTest,
                                  public testing::WithParamInterface<support::ScreenShape> {};

TEST_P(OfflineGamePlayShapesTest, TheRoomFillsTheScreenUnderTheTableAndItsPopups) {
    shapeScreen(GetParam());
    launchEmpty();
    sitDown();
    waitFor("MAKE BID");
    wait(1);
    EXPECT_THAT(support::bareAreas(support::drawScene()), IsEmpty()) << "under the bid popup";
    tap("OK");
    waitForUsersTurn();
    EXPECT_THAT(support::bareAreas(support::drawScene()), IsEmpty()) << "at the table";
    tap("btnMenu");
    wait(0.5f);
    EXPECT_THAT(support::bareAreas(support::drawScene()), IsEmpty()) << "under the menu";
}

INSTANTIATE_TEST_SUITE_P(Shapes, OfflineGamePlayShapesTest, testing::ValuesIn(support::kOtherShapes),
                         support::nameOfShape);

/// The raised cards stand out from the hand but stay under the cards on the table, where the screen is short too.
TEST_F(OfflineGamePlayTest, TheRaisedHandPassesUnderTheCardsOnTheTable) {
    for (const Size frame : {Size{1280, 720}, Size{1600, 720}}) {
        SCOPED_TRACE(frame.width);
        screen.frame = frame;
        seed = 3;
        launchEmpty();
        sitDown();
        waitFor("MAKE BID");
        tap("OK");
        // Stops when three cards lie on the table and the user is the last to play, which is when
        // the raised hand has the most cards above it.
        for (waitForUsersTurn(); cardsThrown() % kSeatCount != 3; waitForUsersTurn()) {
            throwCard(firstPlayable());
        }
        float raisedTop = 0;
        for (const Card* card : playableCards()) raisedTop = std::max(raisedTop, card->getWorldBounds().top());
        // Cards on the table are recognised by their scale, which differs from the 1 of cards in
        // the hand.
        for (const Card* laid : cardsWhere([](Card* card) { return card->getScale() != 1; })) {
            EXPECT_LE(raisedTop, laid->getWorldBounds().bottom()) << laid->getCardId();
        }
    }
}

TEST_F(OfflineGamePlayTest, AnIdleBidAndAnIdleTurnPlayThemselvesEvenWithACardInTheFinger) {
    launchEmpty();
    sitDown();
    waitFor("MAKE BID");
    // The bid is still open after 9.5 s and made one second later, so the time-out lies between
    // the two.
    wait(9.5f);
    ASSERT_NE(seat(0), nullptr);
    EXPECT_EQ(seat(0)->GetPlayerBid(), 0);
    wait(1);
    EXPECT_GT(seat(0)->GetPlayerBid(), 0);
    EXPECT_EQ(popups().getTopPopup(), nullptr);

    waitForUsersTurn();
    wait(18);
    EXPECT_EQ(handCards().size(), 13);
    ASSERT_NE(firstPlayable(), nullptr);
    const Vec2 grip = gripOf(firstPlayable());
    // The drag begins after 18 s and lasts 2.2 s, so that the turn runs out while the card is
    // held. Afterwards exactly one card has gone, and none is held any more.
    drag(grip, grip + Vec2{0, 300}, 2.2f);
    wait(0.3f);
    EXPECT_EQ(handCards().size(), 12);
    EXPECT_EQ(Card::lastCard, nullptr);
}

TEST_F(OfflineGamePlayTest, AChoiceJustBeforeTheTimeOutPlaysOneCard) {
    const auto reachFirstTurn = [&] {
        launchEmpty();
        sitDown();
        waitFor("OK");
        tap("OK");
        waitForUsersTurn();
        return cardsThrown();
    };
    int thrownBefore = reachFirstTurn();
    // The first run touches nothing and counts the frames until the game plays a card by itself.
    // The later runs use that number to place their throw.
    int framesToAutomaticCard = 0;
    for (; cardsThrown() == thrownBefore; ++framesToAutomaticCard) frames();

    // The same seed gives the same game; the card is let go between 0.1 s before the time-out and the time-out.
    for (const int framesEarly : {12, 14}) {
        thrownBefore = reachFirstTurn();
        // The throw itself takes some frames, so it starts 12 or 14 before the time-out for its
        // release to fall just ahead of it. Were both the touch and the time-out to count, two
        // cards would go.
        frames(framesToAutomaticCard - framesEarly);
        throwCard(firstPlayable());
        wait(1);
        EXPECT_EQ(cardsThrown(), thrownBefore + 1);
    }
}

TEST_F(OfflineGamePlayTest, TheScoreBoardClosesAtATouchElsewhereAndAtARotation) {
    launchEmpty();
    sitDown();
    tap("result");
    waitFor("Round 1", 1);
    picture("InGameScoreBoard");
    // A touch on the board itself leaves it open; only the one at the centre of the screen,
    // outside it, closes it.
    tapAt(find<InGameScoreBoard>()->getPosition());
    EXPECT_TRUE(sees("Round 1"));
    tapAt(visibleCentre());
    EXPECT_FALSE(sees("Round 1"));

    tap("result");
    game().callOrientationChanged(3);
    frames(3);
    EXPECT_FALSE(sees("Round 1"));
}

TEST_F(OfflineGamePlayTest, OnlyATableThatIsNotTheOfflineLobbysShowsAds) {
    using namespace ZNative;
    host.makeReady(AD_TYPE_TABLE_BANNER);
    host.makeReady(AD_TYPE_EXIT_BANNER);
    launchEmpty();
    sitDown();
    EXPECT_THAT(host.visibleBanners, ElementsAre(AD_TYPE_TABLE_BANNER));
    EXPECT_EQ(host.loadedAds.size(), 3);
    press(Key::Back);
    EXPECT_THAT(host.visibleBanners, ElementsAre(AD_TYPE_EXIT_BANNER));

    launchEmpty();
    // The host lives on through the relaunch, so the ads of the first game must be forgotten
    // before counting those of the second.
    host.shownAds.clear();
    goTo<OfflineLobby>();
    wait(1);
    sitDown();
    press(Key::Back);
    waitFor("EXIT TO LOBBY", 1);
    tap("Resume");
    tap("btnMenu");
    tap("Exit to Menu");
    waitFor("EXIT TO LOBBY", 1);
    tap("Resume");
    EXPECT_THAT(host.shownAds, testing::IsEmpty());
}

TEST_F(OfflineGamePlayTest, TheMenuAndTheExitQuestionWorkWhileABidIsDue) {
    launchEmpty();
    goTo<OfflineLobby>();
    wait(1);
    sitDown();
    // Back twice at once asks once.
    press(Key::Back);
    press(Key::Back);
    wait(0.5f);
    EXPECT_EQ(openPopups(POPUP_ID_EXIT), 1);
    tap("Resume");
    tap("btnMenu");
    waitFor("MAKE BID");
    tap("Exit to Menu");
    wait(0.5f);
    tap("exitToLobby");
    wait(0.5f);
    EXPECT_EQ(scenes().currentSceneId, SCENE_ID_OFFLINE_LOBBY);
    EXPECT_EQ(popups().getTopPopup(), nullptr);
}

/// Plays whole games, and keeps its own account of them.
class WholeOfflineGameTest : public OfflineTable<>, public testing::WithParamInterface<int> {
protected:
    /// The rules once more, in other words: of the cards held, only those of the best class may be played.
    static int strength(int card, int led) { return card < 13 ? 100 + card : card / 13 == led / 13 ? card : -1; }
    // Ranks a card for the trick so far: 2 for following the led house, plus 1 for beating every
    // card laid. After 5H 9S, JS scores 1 and 4S scores 0, while a heart scores 2 because it
    // cannot beat the trump. On an empty trick all cards score 0, since any may lead.
    static int cardClass(int card, std::span<const Play> before) {
        if (before.empty()) return 0;
        const int led = before.front().cardId;
        const auto isBeaten = [&](const Play& play) { return strength(card, led) > strength(play.cardId, led); };
        return 2 * (card / 13 == led / 13) + std::ranges::all_of(before, isBeaten);
    }

    // Waits for one more card, from whichever seat, and returns it with that seat. A throw is
    // noticed by its sound, counted from the sounds heard so far. When the user has playable cards
    // it throws one itself, chosen by the number of tries so that the choice varies.
    Play watchNextCard() {
        const std::size_t heard = sounds.played.size();
        const auto wasThrown = [&] {
            return std::find(sounds.played.begin() + heard, sounds.played.end(), "sounds/trhow_card_sfx.mp3") !=
                   sounds.played.end();
        };
        for (int tries = 0; !wasThrown() && tries < 100; ++tries) {
            const std::vector<Card*> playable = playableCards();
            wait(0.25f);
            // The quarter of a second may have brought a card already, so the sound is checked
            // again before throwing.
            if (!playable.empty() && !wasThrown()) throwCard(playable[tries % playable.size()]);
            if (!playable.empty()) waitUntil(wasThrown, 1);
        }
        const Card* card = cardsWhere([](Card* each) { return each->getScale() < 1; }).at(0);
        const Vec2 side = card->getPosition() - visibleCentre();
        // The seat follows from where the card lies around the centre: lower left is 0, lower
        // right 1, upper right 2 and upper left 3.
        return {card->getCardId(), side.y < 0 ? (side.x < 0 ? 0 : 1) : (side.x > 0 ? 2 : 3)};
    }

    // Gathers all 52 plays first and judges them afterwards, because the cards a seat plays later
    // show what it still held at each earlier turn.
    void playRound() {
        waitFor("OK");
        tap("OK");
        std::vector<Play> plays;
        while (plays.size() < 52) plays.push_back(watchNextCard());

        BySeat<int> tricks{};
        std::set<int> cards;
        for (auto lead = plays.begin(); lead != plays.end(); lead += 4) {
            for (auto play = lead; play != lead + 4; ++play) {
                cards.insert(play->cardId);
                EXPECT_EQ(play->seat, (lead->seat + (play - lead)) % 4);
                for (const Play& later : std::span(play, plays.end())) {
                    if (later.seat != play->seat) continue;
                    // A later card of the same seat was still in the hand at this point. If it
                    // ranks higher for this trick, the card played was not allowed.
                    EXPECT_GE(cardClass(play->cardId, {lead, play}), cardClass(later.cardId, {lead, play}));
                }
            }
            const auto byStrength = [&](const Play& play) { return strength(play.cardId, lead->cardId); };
            const int winner = std::ranges::max_element(lead, lead + 4, {}, byStrength)->seat;
            ++tricks[winner];
            // The winner leads the next trick. The test for the end comes first, since after the
            // last trick there is no lead[4] to read.
            EXPECT_TRUE(lead + 4 == plays.end() || lead[4].seat == winner);
        }
        EXPECT_EQ(cards.size(), 52);

        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(seat(i), nullptr);
            const int bid = seat(i)->GetPlayerBid();
            // Scores are in tenths: a bid of 3 with 5 tricks gives 30 + 2 = 32, or 3.2 points.
            // With 2 tricks it fails and gives 2 - 30 = -28.
            tenths[i] += tricks[i] >= bid ? 10 * bid + tricks[i] - bid : tricks[i] - 10 * bid;
        }
    }

    // Compares the totals by place, not by seat: the columns run from the highest score to the
    // lowest, so the test's own totals are sorted the same way.
    void expectTotalsShown() {
        waitFor("Total", 2);
        BySeat<int> ranked = tenths;
        std::ranges::sort(ranked, std::greater{});
        for (int place = 0; place < 4; ++place) {
            const auto* cell = static_cast<Label*>(find(formatted("score_total_%d", place)));
            EXPECT_EQ(cell->getText(), formatted("%.1f", ranked[place] / 10.0));
        }
    }

    // Running totals by seat over the rounds, kept as whole tenths so that adding them brings no
    // rounding error.
    BySeat<int> tenths{};
};

TEST_P(WholeOfflineGameTest, IsLegalAddsUpAndLeavesNothingBehind) {
    seed = GetParam();
    launchEmpty();
    goTo<OfflineLobby>();
    wait(1);
    // Counted once the lobby has settled. The same lobby at the end must have the same number of
    // nodes, or the table has left some behind.
    const int nodesBefore = Node::liveCount();

    sitDown();
    for (int round = 1; round <= 5; ++round) {
        playRound();
        expectTotalsShown();
        EXPECT_EQ(popups().getPopupStack().size(), 1);
    }
    wait(10);
    EXPECT_TRUE(handCards().empty());
    EXPECT_EQ(host.logged("mode_status", "comp_complete"), 1);
    // The comparison gives 0 or 1, and a user who shares the highest total counts as a winner.
    EXPECT_EQ(game().getIntegerForKey("totalWinCounter"), tenths[0] == std::ranges::max(tenths));
    EXPECT_TRUE(host.loadedAds.empty());

    tap("Home");
    wait(1);
    EXPECT_EQ(scenes().currentSceneId, SCENE_ID_OFFLINE_LOBBY);
    EXPECT_EQ(game().getIntegerForKey("GamePlayExitType"), EXIT_TYPE_ENDED_COMPUTER);
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeOfflineGameTest, testing::Values(11, 12));

}  // namespace
}  // namespace Tarlow
