/*
 * Plays online games through the real screens and compares them with what the service holds:
 * cards, bids, scores, coins and rewards. The tests arrive in the lobby or sit down directly, play
 * by phases or turns, and most go home from the result, where the balance is checked again. Two
 * sources are kept apart throughout: the account and table on the service, and what the screen or
 * the local player shows. The first test also watches which textures stay in memory, and the last
 * adds a second player who acts through messages alone.
 */
#include "competition/ArenaNotification.h"
#include "engine/render/Pictures.h"
#include "lobby/MainLobby.h"
#include "rewards/LevelUp.h"
#include "support/Drawing.h"
#include "support/OnlineTable.h"
#include "table/BidSelectPopup.h"
#include "table/InGameScoreBoard.h"
#include "table/PlayerProfileWidget.h"
#include "table/RoundOverPopup.h"

namespace Tarlow {
namespace {

using namespace ZServer;
using testing::ElementsAre;

// Any one frame will do to find the texture that it shares with the lobby's other pictures.
constexpr const char* kLobbyFrame = "MainLobby/quick_play.png";

class OnlineGame : public support::OnlineTable {
protected:
    static int usersCoins() { return game().playerVO->getIntValueFor("coins"); }

    void chooseTable(const std::string& modeTile, const std::string& stakeTile) {
        tap(modeTile);
        waitFor("First Place");
        tap(stakeTile);
        waitFor("Looking for Players Please Wait");
    }

    /// The balance on the result, and again in the lobby, is the service's.
    void goHomeFromResult() {
        waitFor("Home");
        wait(4);
        const int coins = service.account()["coins"].asInt();
        EXPECT_EQ(usersCoins(), coins);
        EXPECT_TRUE(sees(game().getDigitInNumberFormat(coins)));
        // The profile takes two seconds, so that the look one second after the tap falls within
        // the wait for it.
        service.fault("/user/profile", {{"delay", 2000}});
        tap("Home");
        wait(1);
        EXPECT_TRUE(isLoaderShown()) << "the table waits for the profile";
        waitFor<MainLobby>();
        waitFor(game().getDigitInNumberFormat(coins));
        EXPECT_THAT(sounds.looping(), ElementsAre("sounds/home_bgm.mp3"));
    }
};

TEST_F(OnlineGame, AQuickGameRunsFromTheLobbyToThePayoutAndHome) {
    arriveInLobby({{"coins", 5000}, {"name", "Asha"}, {"arena", ValueMap{{"crowns", 2}}}});
    // Held weakly, since an owning pointer would itself keep the texture alive and expired() could
    // never turn true.
    const std::weak_ptr<engine::Texture> lobbyPage = pictures().frame(kLobbyFrame).texture;
    tap("quickPlay");
    waitFor("First Place");
    // The tile that is tapped shows both, and goes with the stakes' screen. A frame has shown them.
    pictures().completeFor(support::drawScene());
    const std::weak_ptr<engine::Texture> stakePage = pictures().frame("PWFLobby/Lobby_Card.png").texture;
    const std::weak_ptr<engine::Texture> arenaPage = pictures().frame("Arena/arena_coin.png").texture;
    tap("lobby1");
    // Stops as soon as the table's scene is current, so the textures are checked before it has run
    // for long.
    waitUntil([] { return scenes().currentSceneId == SCENE_ID_GAMEPLAY; });
    EXPECT_TRUE(lobbyPage.expired()) << "the table lets the lobby's pictures go before its first frame";
    EXPECT_TRUE(stakePage.expired() && arenaPage.expired()) << "and those of the tiles of the stakes";
    waitFor("Looking for Players Please Wait");
    wait(1.4f);
    picture("GameplayScene_search");
    EXPECT_FALSE(sees("btnMenu"));
    EXPECT_TRUE(sees("5000")) << "the user's seat shows the balance before the service has seated anybody";

    playUntilPhase("staked");
    EXPECT_THAT(sounds.looping(), ElementsAre("sounds/bgm_gameplay.mp3"));
    // The stake of 500 has left the 5000. Four such stakes make 2000, of which the pot shows 1800.
    EXPECT_EQ(usersCoins(), 4500);
    waitFor("1800");
    EXPECT_TRUE(sees("4500") && sees("Welcome") && sees("crown"));
    EXPECT_FALSE(sees("result")) << "one round needs no score board";
    picture("GameplayScene_pot");

    waitFor("GAME START");
    wait(0.3f);
    picture("GameplayScene_caption");
    wait(6.5f);
    EXPECT_TRUE(cardsInHand().empty());
    picture("GameplayScene_deal");

    waitFor<BidSelectPopup>();
    wait(0.5f);
    expectTableAsOnService();
    picture("BidSelectPopup");
    tap("bid_1");
    tap("okBtn");
    EXPECT_EQ(host.logged("bid", "bid_1"), 1);

    // Twelve turns for thirteen cards: the last one is thrown without the user, and the service
    // still hears 13 throws.
    for (int trick = 0; trick < kHandSize - 1; ++trick) {
        playUntilUsersTurn();
        // The cards that the screen lets the user play have to be the very ones that the service
        // would accept.
        EXPECT_EQ(playableCards(), ascending(tableOnService()["legal"]));
        expectTableAsOnService();
        if (trick == 3) picture("GameplayScene");
        ASSERT_TRUE(takeTurn());
    }
    EXPECT_EQ(seatAt(0)->GetPlayerBid(), 1);

    playUntilPhase("over");
    EXPECT_EQ(service.heard(EMIT_THROW_CARD).size(), 13u) << "the last card plays itself";
    EXPECT_EQ(service.heard(EMIT_VIEW_RESULT).size(), 1u);
    wait(1.6f);
    picture("GameplayScene_payout");
    goHomeFromResult();
    // The texture was let go on the way to the table, so drawing with it now means that it was
    // loaded anew.
    EXPECT_TRUE(support::drawScene().uses(pictures().frame(kLobbyFrame).texture.get())) << "and reads them again";
    EXPECT_EQ(host.logged("quick_mode_status", "quick_1_start"), 1);
    EXPECT_EQ(host.logged("spend_virtual_currency", "coin_quick"), 1);
}

TEST_F(OnlineGame, AClassicGameHasFiveRoundsWithScoresInBetween) {
    // High enough not to rise by this game.
    arriveInLobby({{"coins", 5000}, {"level", 20}});
    chooseTable("online", "lobby2");

    // Four rounds end in scores; the fifth ends the game and is played after the loop. Five rounds
    // of 13 cards give the 65 throws.
    for (int round = 1; round <= 4; ++round) {
        playUntilUsersTurn();
        expectTableAsOnService();
        if (round == 2) {
            // The score board is left open on purpose: the scores at the round's end must replace
            // it.
            tap("result");
            waitFor("Round 1");
            picture("GameplayScene_scoreBoard");
        }
        playUntilPhase("scores");
        waitFor("Round " + std::to_string(round));
        EXPECT_TRUE(find<RoundOverPopup>() && !sees("Home") && !find<InGameScoreBoard>());
        waitUntil([this] { return !find<RoundOverPopup>(); }, 6, "the next deal");
        // The bid of the finished round must not be carried into the next deal.
        EXPECT_EQ(seatAt(0)->GetPlayerBid(), 0);
    }
    playUntilPhase("over");
    EXPECT_EQ(service.heard(EMIT_THROW_CARD).size(), 65u);
    goHomeFromResult();
}

TEST_F(OnlineGame, TheResultTellsTheArenaPointsAndANewLevel) {
    arriveInLobby({{"coins", 5000}});
    const Value before = service.command({{"do", "profile"}});
    // One point short of the level's end, so that what this game earns is enough to rise.
    service.account({{"xp", before["endXp"].asInt() - 1}});
    chooseTable("quickPlay", "lobby1");
    playUntilPhase("lastTrick");
    // Gives all 13 tricks to the user and none to the others, which settles the win however the
    // cards fell. It has to be written during the last trick, before the service works out the
    // result.
    ValueVector captured(kSeatCount, 0);
    captured[tableOnService()["seat"].asInt()] = kHandSize;
    tableOnService({{"round", ValueMap{{"captured", captured}}}});

    waitFor<RoundOverPopup>();
    wait(0.4f);
    picture("RoundOverPopup_arena");
    ASSERT_TRUE(sees("Arena Progress"));
    ASSERT_NE(find<ArenaNotification>(), nullptr);
    ASSERT_FALSE(find<ArenaNotification>()->getChildren().empty());
    const Node* stripsBase = find<ArenaNotification>()->getChildren().front();
    // The strip must end at or above the top edge of the headline, so that it does not hide it.
    EXPECT_GE(stripsBase->getWorldBounds().bottom(), find("You Won")->getWorldBounds().top());

    waitFor<LevelUp>();
    wait(2.8f);
    picture("LevelUp_table");
    waitUntil([this] { return !find<LevelUp>(); });
    // The new level and the cash have to reach the local player too, not only the popup.
    EXPECT_EQ(game().playerVO->getIntValueFor("level"), before["level"].asInt() + 1);
    EXPECT_EQ(game().playerVO->getIntValueFor("cash"), service.account()["cash"].asInt());
    goHomeFromResult();
}

TEST_F(OnlineGame, ASecondPlayerSeesTheSameGameFromAnotherSeat) {
    launchOnline({{"name", "Asha"}, {"coins", 5000}});
    support::Peer& mira = addPeer("Mira", {{"coins", 5000}});
    sitDown();
    // The user's table must already be searching when she asks for a seat with the same lobby,
    // rounds and mode; otherwise she would not land at it.
    playUntilPhase("searching");
    const Value joined = mira.emit(EMIT_TABLE_INIT, {{"lobbyId", 0}, {"rounds", 1}, {"mode", GAME_MODE_QUICK}});
    waitFor("Mira");
    EXPECT_EQ(joined["data"]["tableId"].asString(), table()->getTableId());
    EXPECT_THAT(sounds.looping(), testing::Contains("sounds/match_making_sfx.mp3")) << "two seats are still empty";

    // Makes at most one move for her and then lets frames pass, so it can be called over and over
    // while waiting. She throws what the service advises and bids 7 when the turn is hers.
    const auto moveForMira = [&] {
        const Value state = service.command({{"do", "table"}, {"user", mira.id()}});
        if (state.has("advice")) mira.emit(EMIT_THROW_CARD, {{"cardIndex", state["advice"]}});
        if (state["phase"] == "bidding" && state["round"]["turn"] == state["seat"])
            mira.emit(EMIT_MAKE_BID, {{"bid", 7}});
        frames();
    };
    for (int trick = 0; trick < kHandSize - 1; ++trick) {
        // The comma runs her move first and then yields the condition. Without it the game would
        // stand still whenever it is her turn.
        playUntil([&] { return moveForMira(), !playableCards().empty(); });
        wait(0.3f);
        expectTableAsOnService();

        // What lies on this screen is what she was told last.
        const ValueVector told = mira.received(SOCKET_EVENT_THROW_CARD);
        ValueVector open;
        // She has been told of all throws so far, four to a trick. In the loop's third pass, trick
        // is 2 and the first 8 are skipped, which leaves the cards of the open trick.
        for (std::size_t i = trick * kSeatCount; i < told.size(); ++i) open.push_back(told[i]["cardIndex"]);
        EXPECT_EQ(cardsOnTable(), ascending(open));
        ASSERT_TRUE(takeTurn());
    }
    // The user's last card plays itself, but she may still have to move before the result comes.
    playUntil([&] { return moveForMira(), !mira.last(SOCKET_EVENT_RESULT).isNull(); });

    const Value result = mira.last(SOCKET_EVENT_ROUND_END);
    // Seat 0 on the screen is always the user's own, while the service's lists go by its own
    // numbering, so its seat number is looked up first.
    const int usersSeat = tableOnService()["seat"].asInt();
    EXPECT_EQ(seatAt(0)->GetCurrentHandWinsCount(),
              result["pointsTable"]["rounds"].at(0)["captured"].at(usersSeat).asInt());
    wait(2);
    // The stake here is 100: 5000 less 100 is 4900, and the winnings come on top.
    EXPECT_EQ(usersCoins(), 4900 + result["playersWinCoins"].at(usersSeat).asInt());
}

}  // namespace
}  // namespace Tarlow
