/*
 * Tests the table scene in two ways, both with the real service connected. After sitDown the
 * service runs the game, and the tests play, idle or disturb it with faults. After
 * sitAtScriptedTable the service only passes on what send, dealAndLead and announce push, so a
 * test decides each card and turn. Waits move virtual time on so that animations and timers can
 * run. The checks then look at the nodes on screen, the emits that the service heard, and the
 * sounds and analytics on record.
 */
#include "cards/CardNames.h"
#include "engine/io/Json.h"
#include "engine/render/Pictures.h"
#include "lobby/MainLobby.h"
#include "lobby/ReconnectPopup.h"
#include "support/Drawing.h"
#include "support/OnlineTable.h"
#include "table/BidSelectPopup.h"
#include "table/PlayerProfileWidget.h"
#include "table/RoundOverPopup.h"

namespace Tarlow {
namespace {

using namespace ZServer;
using testing::ElementsAre;
using testing::IsEmpty;

ValueMap json(const std::string& text) { return parseJson(text).value().asMap(); }

class GameplaySceneTest : public support::OnlineTable {
protected:
    // Several tests count on these balances, such as the 4500 coins left after a stake of 500 and
    // the 10 in cash after a gift.
    void SetUp() override { launchOnline({{"name", "Asha"}, {"coins", 5000}, {"cash", 10}}); }

    int timesHeard(const std::string& sound) const { return std::ranges::count(sounds.played, "sounds/" + sound); }
    static int usersCoins() { return game().playerVO->getIntValueFor("coins"); }

    /// A friends' table of which the service knows nothing, so that the test sends every event. The user has seat 2.
    void sitAtScriptedTable(int rounds = 1) {
        // The user's real id goes into the third place of the list, which makes it seat 2; the
        // other three exist only in this text.
        const std::string userId = game().playerVO->getStrValueFor("_id");
        game().setGamePlayers(R"({"players":[
            {"_id":"a","name":"Ana","image":4,"inventorySelectedFrame":1,"coins":7200,"level":6},
            {"_id":"b","name":"Ben","image":3,"inventorySelectedFrame":1,"coins":3100,"level":9},
            {"_id":")" + userId +
                              R"(","name":"Asha","image":2,"inventorySelectedFrame":1,"coins":900,"level":3},
            {"_id":"d","name":"Dev","image":5,"inventorySelectedFrame":1,"coins":12500,"level":11}]})");
        goTo<GameplayScene>(GAME_MODE_FRIENDS, "table", 0, rounds, "code");
        wait(0.3f);
    }

    void send(int event, const std::string& payload) {
        service.push(event, json(payload));
        // The event has arrived when push returns, but the game takes it in only with its next
        // frames.
        frames(2);
    }

    // Deals the user this hand and gives the lead to a seat, without any bidding.
    void dealAndLead(const std::string& hand, int leader) {
        ValueVector deck;
        for (const int card : cardsOf(hand)) deck.emplace_back(card);
        service.push(SOCKET_EVENT_ROUND_INIT, {{"deck", deck}});
        // Lets the dealing run to its end before the round starts.
        wait(10);
        service.push(SOCKET_EVENT_ROUND_START, {{"roundInfo", ValueMap{{"roundUserIndex", leader}}}});
        wait(0.3f);
    }

    // Tells the table that a seat has played a card and whose turn is next. With next at 2 the
    // user has to play.
    void announce(const std::string& card, int seat, int next) {
        service.push(SOCKET_EVENT_THROW_CARD,
                     {{"cardIndex", cardsOf(card).front()}, {"turnUserIndex", seat}, {"nextTurnUserIndex", next}});
        wait(0.3f);
    }
};

class GameplaySceneShapesTest : public GameplaySceneTest, public testing::WithParamInterface<support::ScreenShape> {
protected:
    void SetUp() override {
        // The shape has to be set before the base class launches the game into it.
        shapeScreen(GetParam());
        GameplaySceneTest::SetUp();
    }
};

TEST_P(GameplaySceneShapesTest, TheRoomFillsTheScreenUnderTheTableAndItsPopups) {
    sitAtScriptedTable();
    wait(1);
    EXPECT_THAT(support::bareAreas(support::drawScene()), IsEmpty()) << "at the table";
    tap("btnMenu");
    wait(0.5f);
    EXPECT_THAT(support::bareAreas(support::drawScene()), IsEmpty()) << "under the menu";
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameplaySceneShapesTest, testing::ValuesIn(support::kOtherShapes),
                         support::nameOfShape);

TEST_F(GameplaySceneTest, ATableKeepsTheLoadedPicturesThatItShowsAndFreesTheLobbys) {
    // Weak pointers, so that the test itself does not keep the pictures alive.
    const std::weak_ptr<Texture> common = pictures().frame("Common/Coins.png").texture;
    const std::weak_ptr<Texture> lobby = pictures().file("res/BG/menuBg.jpg").texture;
    // Both must be loaded to begin with, or the lobby's picture expiring would prove nothing.
    ASSERT_FALSE(common.expired() || lobby.expired());

    sitAtScriptedTable();
    // Had the texture been freed and loaded again, lock would give null here and the two would
    // differ.
    EXPECT_EQ(pictures().frame("Common/Coins.png").texture, common.lock());
    EXPECT_TRUE(lobby.expired());
}

// The seat is asked for between four and five seconds after sitting down. Leaving at four, by
// button or by key, sends nothing; at five the button is gone and the key has no effect.
TEST_F(GameplaySceneTest, TheSearchCanBeLeftOnlyWhileItsRingRuns) {
    for (const bool byKey : {false, true}) {
        sitDown();
        wait(4);
        byKey ? press(Key::Back) : tap("btn_back");
        waitFor<MainLobby>();
        wait(2);
        // Only the lobby's music may still loop, so the search has left no sound running.
        EXPECT_THAT(sounds.looping(), ElementsAre("sounds/home_bgm.mp3"));
    }
    EXPECT_THAT(service.heard(EMIT_TABLE_INIT), IsEmpty());
    EXPECT_THAT(service.heard(EMIT_LEAVE_GAME), IsEmpty());

    sitDown(GAME_MODE_CLASSIC, 2);
    wait(5);
    EXPECT_FALSE(sees("btn_back"));
    press(Key::Back);
    wait(0.5f);
    EXPECT_EQ(popups().getTopPopup(), nullptr);
    EXPECT_THAT(service.heard(EMIT_TABLE_INIT), ElementsAre(json(R"({"lobbyId":2,"rounds":5,"mode":2})")));
}

TEST_F(GameplaySceneTest, ARefusedSeatLeadsBackToTheLobby) {
    // Too little for the stake, so the service refuses the seat.
    service.account({{"coins", 50}});
    sitDown();
    waitFor<MainLobby>();
    EXPECT_EQ(timesHeard("11_ToastMessageSFX.mp3"), 1);
    // A refusal takes no coins.
    EXPECT_EQ(usersCoins(), 50);

    // With this flag the seat is asked for by a different emit, and its refusal must lead back in
    // the same way.
    changeAccount({{"tutorialFlag", 1}});
    sitDown();
    waitFor<MainLobby>();
    EXPECT_EQ(service.heard(EMIT_FIRST_GAME).size(), 1u);
}

TEST_F(GameplaySceneTest, LeavingCostsTheStakeAndTakesTheTablesPopupsAlong) {
    sitDown(GAME_MODE_QUICK, 1);
    waitFor<BidSelectPopup>(60);
    const std::string tableId = table()->getTableId();
    // The profile that follows the leave may take longer than the leave's answer ever may.
    service.fault("/user/profile", {{"delay", 25000}});
    press(Key::Back);
    wait(0.4f);
    tap("Exit");
    // The leave has been answered by now but the profile has not, so the loader must stay and no
    // timeout message may appear.
    wait(22);
    EXPECT_TRUE(isLoaderShown());
    EXPECT_THAT(host.toasts, IsEmpty());
    waitFor<MainLobby>();

    EXPECT_THAT(service.heard(EMIT_LEAVE_GAME), ElementsAre(ValueMap{{"tableId", tableId}}));
    EXPECT_EQ(popups().getPopupWithId(POPUP_ID_BID_SELECT), nullptr);
    // The stake of 500 is gone from the 5000.
    EXPECT_EQ(usersCoins(), 4500);
    EXPECT_EQ(host.logged("quick_mode_status", "quick_1_exit"), 1);
}

TEST_F(GameplaySceneTest, ALeaveIsAskedForOnceAndARefusedOneHandsTheTableBack) {
    sitDown(GAME_MODE_QUICK, 1);
    waitFor<BidSelectPopup>(60);
    service.fault(EMIT_LEAVE_GAME, {{"status", 400}});
    press(Key::Back);
    // A second press must not open a second popup.
    press(Key::Back);
    wait(0.4f);
    EXPECT_EQ(openPopups(POPUP_ID_EXIT), 1);
    tap("Exit");
    wait(0.2f);
    // The refusal has taken the loader away, and the user still sits at the table.
    EXPECT_FALSE(isLoaderShown());

    service.fault(EMIT_LEAVE_GAME, {{"delay", 3000}});
    press(Key::Back);
    wait(0.4f);
    tap("Exit");
    EXPECT_TRUE(isLoaderShown());
    // While the leave is under way the key must not bring the popup back.
    press(Key::Back);
    wait(0.4f);
    EXPECT_FALSE(sees("EXIT TO LOBBY"));
    waitFor<MainLobby>();
    // The refused leave and the one that succeeded; the extra presses sent nothing.
    EXPECT_EQ(service.heard(EMIT_LEAVE_GAME).size(), 2u);
}

TEST_F(GameplaySceneTest, TheDealerGuidesTheFirstBidOfAFirstGame) {
    const char* hint = "Look at your cards and bid the number of cards you think you can win.";
    // Marks the account as one that has yet to play its first game. Sitting down then moves the
    // flag on to 2.
    changeAccount({{"tutorialFlag", 1}});
    sitDown();
    waitFor(hint, 60);
    wait(0.5f);
    picture("BidSelectPopup_firstGame");
    EXPECT_EQ(service.heard(EMIT_FIRST_GAME).size(), 1u);
    EXPECT_EQ(game().playerVO->getIntValueFor("tutorialFlag"), 2);

    // Confirms the bid as it stands in the popup, which is logged as a safe one.
    tap("okBtn");
    EXPECT_FALSE(sees(hint));
    playUntilPhase("over");
    EXPECT_EQ(host.logged("bid", "safe_bid"), 1);
    for (const char* step : {"12", "13", "14", "15"})
        EXPECT_EQ(host.logged("new_ftue_events", std::string("New_step_id_") + step), 1) << step;
}

TEST_F(GameplaySceneTest, IdleTurnsTickAndAreMadeByTheServiceWhichThenTakesOver) {
    sitDown();
    waitFor<BidSelectPopup>(60);
    // Just past the time for a bid, so the popup must have closed by itself.
    wait(10.3f);
    EXPECT_EQ(find<BidSelectPopup>(), nullptr);
    waitUntil([this] { return !playableCards().empty(); });
    // The service has bid for the user.
    EXPECT_GT(seatAt(0)->GetPlayerBid(), 0);

    const int ticksOfTheBid = timesHeard("timer.mp3");
    wait(14.5f);
    // The first 14.5 seconds of a turn are silent; the four ticks come within the next seven.
    EXPECT_EQ(timesHeard("timer.mp3"), ticksOfTheBid);
    picture("PlayerProfileWidget");
    wait(7);
    EXPECT_EQ(timesHeard("timer.mp3"), ticksOfTheBid + 4);
    // One of the 13 cards has been played by the service.
    EXPECT_EQ(cardsInHand().size(), 12u);

    waitUntil([] { return table()->getCurState() == GameplayScene::TABLE_STATE_RESULT; }, 120, "auto-play to finish");
    EXPECT_TRUE(static_cast<Button*>(find("autoPlay"))->isBright());
    // The user sent neither a bid nor a card in the whole game.
    EXPECT_THAT(service.heard(EMIT_MAKE_BID), IsEmpty());
    EXPECT_THAT(service.heard(EMIT_THROW_CARD), IsEmpty());
}

TEST_F(GameplaySceneTest, AutoPlayIsSwitchedOnlyBetweenTheUsersTurns) {
    const auto switchAutoPlay = [this] {
        // The cover lies over the button during the user's turn, so the switch has to wait until
        // it is gone.
        waitUntil([this] { return !sees("autoPlayCover"); });
        tap("autoPlay");
        frames(2);
    };
    sitDown();
    playUntilUsersTurn();
    tapAt(find("autoPlay")->getWorldBounds().centre());
    waitFor("You can't switch autoplay during your turn.");
    // The tap during the turn brought only the message.
    EXPECT_THAT(service.heard(EMIT_AUTO_TURN), IsEmpty());

    takeTurn();
    // After a refusal the loading sign must go, and the next switch must still be an attempt to
    // turn auto-play on.
    service.fault(EMIT_AUTO_TURN, {{"status", 400}});
    switchAutoPlay();
    EXPECT_FALSE(sees("Loading2"));
    service.fault(EMIT_AUTO_TURN, {{"delay", 200}});
    switchAutoPlay();
    EXPECT_TRUE(sees("Loading2"));
    EXPECT_FALSE(static_cast<Button*>(find("autoPlay"))->isBright()) << "the service has not agreed yet";
    // The expectation sits inside the condition, so it is checked on each poll: no card may be
    // playable at any of these moments while the service plays the hand down to nine.
    waitUntil([this] {
        EXPECT_THAT(playableCards(), IsEmpty());
        return cardsInHand().size() == 9;
    });
    EXPECT_FALSE(sees("Loading2"));
    // The one card that takeTurn threw; the service played the others.
    EXPECT_EQ(service.heard(EMIT_THROW_CARD).size(), 1u);

    switchAutoPlay();
    playUntilUsersTurn();
    // The refused attempt is logged as well, which makes two for on and one for off.
    EXPECT_EQ(host.logged("auto_play", "autoplay_on"), 2);
    EXPECT_EQ(host.logged("auto_play", "autoplay_off"), 1);
}

TEST_F(GameplaySceneTest, EventsThatPileUpInTheBackgroundLeaveATableToPlayAt) {
    sitDown(GAME_MODE_CLASSIC);
    playUntilPhase("lastTrick");
    // The round ends, the next is dealt and bid, and all of it arrives in one frame.
    jump(36);
    wait(1.5f);
    EXPECT_EQ(popups().getPopupWithId(POPUP_ID_ROUND_OVER), nullptr);
    EXPECT_EQ(tableOnService()["round"]["index"].asInt(), 1);
    // The new hand has 13 cards, of which the service may have played one already.
    EXPECT_GE(cardsInHand().size(), 12u);
    playUntilUsersTurn();
    expectTableAsOnService();
    EXPECT_TRUE(takeTurn());

    // The rest of the game piles up as well, every round's scores and the result: only the result shows.
    jump(600);
    wait(5);
    EXPECT_EQ(tableOnService()["phase"].asString(), "over");
    const auto& shown = popups().getPopupStack();
    // Counted by type and not by id, so that a round's scores and the final result would both be
    // found.
    EXPECT_EQ(std::ranges::count_if(
                  shown, [](const auto& popup) { return dynamic_cast<RoundOverPopup*>(popup.get()) != nullptr; }),
              1);
    EXPECT_TRUE(sees("btn_home"));
}

TEST_F(GameplaySceneTest, ATrickBreaksSpadesOnceAndGoesToItsWinner) {
    sitAtScriptedTable();
    dealAndLead("AS 3S 2D", 0);
    announce("5H", 0, 1);
    announce("9S", 1, 2);
    // Hearts were led and the user has none. The 9 of spades is winning and only the ace beats it,
    // so neither the 3 of spades nor the diamond may be played.
    EXPECT_EQ(playableCards(), cardsOf("AS"));
    waitFor("Spade_Break", 1);

    throwCard(support::firstOf(findAll<Card>(), &Card::isInteractable, "card that may be played"));
    EXPECT_THAT(playableCards(), IsEmpty());
    EXPECT_EQ(cardsInHand().size(), 3u) << "until the service announces the card";
    announce("AS", 2, 3);
    announce("KH", 3, 2);
    // Gives the cards time to move from the table to the winner.
    wait(2);
    EXPECT_THAT(cardsOnTable(), IsEmpty());
    // One trick won against a bid of 0, as no bid was made in this round.
    EXPECT_TRUE(sees("1 / 0"));
    // seatAt counts from the user, so 0 is the user's place although the service calls it seat 2.
    EXPECT_EQ(seatAt(0)->GetCurrentHandWinsCount(), 1);
    EXPECT_EQ(timesHeard("hand_win_sfx.mp3"), 1);
    // The 9 broke spades, and the ace that followed must not do so again.
    EXPECT_EQ(timesHeard("spade_break_sfx.mp3"), 1);
}

TEST_F(GameplaySceneTest, TheRaisedHandPassesUnderTheCardsOnTheTable) {
    sitAtScriptedTable();
    dealAndLead("2H 3S 2D", 3);
    announce("5H", 3, 0);
    announce("6H", 0, 1);
    announce("7H", 1, 2);
    // Hearts were led, so the only heart has to follow; it is the card that is raised.
    ASSERT_EQ(playableCards(), cardsOf("2H"));
    wait(0.3f);

    const std::vector<Card*> cards = findAll<Card>();
    const Card* raised = *std::ranges::find_if(cards, &Card::isInteractable);
    for (const Card* laid : cards) {
        // Cards in the hand have scale 1, those on the table another one.
        if (laid->getScale() == 1) continue;
        // The raised card's upper edge must not reach above the lower edge of a card on the table.
        EXPECT_LE(raised->getWorldBounds().top(), laid->getWorldBounds().bottom()) << laid->getCardId();
    }
}

TEST_F(GameplaySceneTest, ACardThatWasSentTooLateCanBePlayedInALaterTrick) {
    const auto throwTheAce = [this] {
        const int ace = cardsOf("AS").front();
        throwCard(support::firstOf(
            findAll<Card>(), [ace](Card* card) { return card->getCardId() == ace; }, "ace of spades"));
    };
    sitAtScriptedTable();
    dealAndLead("AS 3S 2D", 2);
    // The user leads and throws the ace, but no event for it comes. The service announces the 2 of
    // diamonds for the user instead, as if time had run out.
    throwTheAce();
    announce("2D", 2, 3);
    announce("3D", 3, 0);
    announce("4D", 0, 1);
    announce("5D", 1, 1);
    // Seat 1 won with the 5 of diamonds and now leads a spade, so the ace may be played again.
    // Being thrown once before must not block it.
    announce("9S", 1, 2);
    throwTheAce();
    frames(2);
    EXPECT_EQ(service.heard(EMIT_THROW_CARD).size(), 2u);
}

TEST_F(GameplaySceneTest, AutoPlayThatEndsDuringTheUsersTurnHandsTheCardsBack) {
    sitAtScriptedTable();
    send(SOCKET_EVENT_AUTO_TURN, R"({"data":{"flag":true}})");
    dealAndLead("AS 3S 2D", 1);
    announce("9D", 1, 2);
    // It is the user's turn, but auto-play keeps the cards locked.
    EXPECT_THAT(playableCards(), IsEmpty());
    send(SOCKET_EVENT_AUTO_TURN, R"({"data":{"flag":false}})");
    // Diamonds were led, and this is the only one in the hand.
    EXPECT_EQ(playableCards(), cardsOf("2D"));
}

TEST_F(GameplaySceneTest, SeatsAndCardsOutOfRangeAreDropped) {
    sitAtScriptedTable(5);
    // Cards run from 0 to 51 and seats from 0 to 3, so only 12 and 0 are dealt and no seat 9 gets
    // the lead.
    send(SOCKET_EVENT_ROUND_INIT, R"({"deck":[12,52,-3,0],"roundInfo":{"roundUserIndex":9}})");
    wait(10);
    send(SOCKET_EVENT_MAKE_BID, R"({"bid":3,"turnUserIndex":4,"nextTurnUserIndex":-1})");
    // The lists are also shorter than the number of seats, which must not lead to reads past their
    // ends.
    send(SOCKET_EVENT_ROUND_START, R"({"roundInfo":{"roundUserIndex":7,"bids":[1],"captured":[]}})");
    for (const char* play : {R"({"cardIndex":52,"turnUserIndex":0})", R"({"cardIndex":5,"turnUserIndex":4})", "{}"})
        send(SOCKET_EVENT_THROW_CARD, play);
    // Card and seat are valid here and only the next seat is not, so the card must still reach the
    // table.
    send(SOCKET_EVENT_THROW_CARD, R"({"cardIndex":20,"turnUserIndex":1,"nextTurnUserIndex":40})");
    wait(2);
    EXPECT_THAT(cardsInHand(), ElementsAre(0, 12));
    EXPECT_THAT(cardsOnTable(), ElementsAre(20));
}

TEST_F(GameplaySceneTest, TheLastRoundNamesItsWinnersAndPaysTheUsersPlace) {
    // Ranks and payments go by seat, and the user's is index 2. Where the payments have no entry
    // for that seat, the rank decides: first gets 200, third 50 and fourth nothing. In the second
    // case the tie's payment of 155 is taken from the list instead.
    const struct {
        std::array<int, kSeatCount> ranks;
        ValueVector paid;
        std::string announcement, caption, place;
        int reward;
    } cases[] = {
        {{2, 3, 1, 4}, {}, "Asha has won the game!", "YOU WON", "1st Place", 200},
        {{1, 3, 1, 4}, {155, 50, 155, 0}, "The game is tied between Ana and Asha", "YOU WON", "1st Place", 155},
        {{1, 2, 3, 4}, {200}, "Ana has won the game!", "OPPONENT WON", "3rd Place", 50},
        {{1, 1, 4, 1}, {}, "The game is tied between Ana, Ben and Dev", "OPPONENT WON", "", 0},
    };
    for (const auto& [ranks, paid, announcement, caption, place, reward] : cases) {
        SCOPED_TRACE(announcement);
        // Reset for each case, so that the rewards don't add up.
        game().playerVO->setValueFor("coins", 900);
        sitAtScriptedTable();
        ValueVector ranking;
        for (int seat = 0; seat < kSeatCount; ++seat)
            ranking.push_back(ValueMap{{"index", seat}, {"rank", ranks[seat]}});
        const ValueMap roundEnd{{"pointsTable", ValueMap{{"ranking", ValueMap{{"ranks", ranking}}}}},
                                {"playersWinCoins", paid}};
        // A repeated event pays nothing more.
        service.push(SOCKET_EVENT_ROUND_END, roundEnd);
        service.push(SOCKET_EVENT_ROUND_END, roundEnd);
        wait(0.5f);
        // The announcements are spelled out in English, so they are compared only when the game's
        // texts are in English too.
        if (game().getLanguageString("YOU WON") == "YOU WON") {
            EXPECT_TRUE(sees(announcement));
        }
        EXPECT_TRUE(sees(caption) && !sees("btnMenu"));
        wait(1);
        // Coins fly only when there is something to pay.
        EXPECT_EQ(sees("flyingCoin"), reward > 0);
        EXPECT_TRUE(place.empty() || sees(place));
        EXPECT_EQ(usersCoins(), 900 + reward);
    }
    picture("GameplayScene_tie");
}

TEST_F(GameplaySceneTest, AGiftsAnswerChangesOnlyTheBalancesThatItNames) {
    sitAtScriptedTable();
    // The answers are handed straight to the listener; no gift is sent.
    sockets().ackListener(EMIT_SEND_GIFT, R"({"status":500})");
    sockets().ackListener(EMIT_SEND_GIFT, R"({"status":400,"data":{"cash":0}})");
    waitFor("You do not have enough coins/cash!");
    EXPECT_EQ(usersCoins(), 5000);

    sockets().ackListener(EMIT_SEND_GIFT, R"({"status":201,"data":{"coins":4321}})");
    EXPECT_TRUE(sees("4321"));
    EXPECT_EQ(usersCoins(), 4321);
    // The last answer names only coins. That cash is still 10 also shows that the 0 in the refused
    // answer was not taken over.
    EXPECT_EQ(game().playerVO->getIntValueFor("cash"), 10);
}

/// Whether the node is drawn before the other, which shares its parent.
bool isDrawnUnder(const Node* node, const Node* other) {
    // Children are drawn in the order of this list, so an earlier place means further below.
    const auto& siblings = node->getParent()->getChildren();
    const auto at = [&](const Node* each) { return std::ranges::find(siblings, each, &RefPtr<Node>::get); };
    // The parents are compared first, because places in two different lists say nothing about each
    // other.
    return other->getParent() == node->getParent() && at(node) < at(other);
}

TEST_F(GameplaySceneTest, TheHandRisesAboveTheBidButNotAboveWhatOpensOverIt) {
    sitDown();
    waitFor<BidSelectPopup>(60);
    wait(0.5f);
    const auto* bid = find<BidSelectPopup>();
    // The cards must stay visible while the user chooses a bid.
    for (const Card* card : findAll<Card>()) EXPECT_TRUE(isDrawnUnder(bid, card));

    // Losing the connection opens a popup while the bid is still up, and this one has to cover the
    // hand.
    service.cut();
    waitFor<ReconnectPopup>();
    const auto* reconnection = find<ReconnectPopup>();
    for (const Card* card : findAll<Card>()) EXPECT_TRUE(isDrawnUnder(card, reconnection));
}

}  // namespace
}  // namespace Tarlow
