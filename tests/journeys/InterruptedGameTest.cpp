#include "lobby/ReconnectPopup.h"
#include "lobby/RejoinPopup.h"
#include "rewards/LevelUp.h"
#include "support/OnlineTable.h"
#include "table/RoundOverPopup.h"

namespace Tarlow {
namespace {

using namespace ZServer;

enum class Mishap { Cut, Kill };

void PrintTo(Mishap mishap, std::ostream* out) { *out << (mishap == Mishap::Cut ? "Cut" : "Kill"); }

/// Breaks an online game off, and takes the way back that the screen offers.
class InterruptedGame : public support::OnlineTable {
protected:
    void startGame(const std::string& modeTile) {
        arriveInLobby({{"name", "Asha"}, {"coins", 5000}});
        tap(modeTile);
        waitFor("First Place");
        tap("lobby1");
        waitFor("Looking for Players Please Wait");
    }

    void suffer(Mishap mishap) {
        formerTable_ = table();
        if (mishap == Mishap::Kill) return launch();
        service.cut();
        waitFor<ReconnectPopup>(1);
    }

    /// Ends at a table that is as the service has it, or in the lobby.
    void comeBack() {
        const auto isAtNewTable = [this] { return table() && table() != formerTable_.get(); };
        waitUntil([&] { return isAtNewTable() || lobby(); }, 30, "a way back");
        if (lobby()) {
            waitForLobby();
            if (!sees("Resume")) return;
            tap("Resume");
            waitUntil([&] { return isAtNewTable() || sees("View Result"); }, 5, "the table");
            if (lobby()) return;
        }
        // The table is built by then, but a last card has not played itself yet, and the service still holds its
        // events.
        wait(0.55f);
        expectSameGame();
    }

    void expectSameGame() {
        EXPECT_EQ(find<ReconnectPopup>(), nullptr);
        const Value state = tableOnService();
        const std::string phase = state["phase"].asString();
        EXPECT_EQ(sees("Looking for Players Please Wait"), phase == "searching" || phase == "seated") << phase;
        if (phase == "scores") {
            EXPECT_TRUE(sees("Round " + std::to_string(state["finishedRounds"].asVector().size())));
        } else if (phase != "searching") {
            expectTableAsOnService();
            if (cardsInHand().size() > 1) {
                EXPECT_EQ(playableCards(), ascending(state["legal"]));
            }
        }
    }

    /// From wherever `comeBack` has ended, to a lobby that shows the service's balance and has nothing left to offer.
    void finishGame() {
        if (table()) playUntil([this] { return sees("Home"); }, "the result");
        if (sees("View Result")) tap("View Result");
        wait(1);
        waitUntil([this] { return !find<LevelUp>(); }, 10, "the level's end");
        if (find<RoundOverPopup>()) {
            EXPECT_TRUE(sees("Asha"));
            tap("Home");
        }
        waitForLobby();
        wait(1);
        waitUntil([this] { return !find<LevelUp>(); }, 10, "the level's end");
        EXPECT_EQ(find<RejoinPopup>(), nullptr);
        EXPECT_EQ(service.command({{"do", "profile"}})["tableId"].asString(), "");
        waitFor(game().getDigitInNumberFormat(service.account()["coins"].asInt()), 3);
    }

    /// No turn ran out for want of a way to make it.
    void expectEveryMoveMadeByUser(std::size_t rounds) {
        EXPECT_EQ(service.heard(EMIT_MAKE_BID).size(), rounds);
        EXPECT_EQ(service.heard(EMIT_THROW_CARD).size(), rounds * kHandSize);
    }

    /// Lets that many messages pass, and loses all from the next one on.
    void loseMessagesAfter(int count) { service.command({{"do", "silence"}, {"after", count}}); }
    bool hasLostMessage() { return service.command({{"do", "isSilent"}}).asBool(); }

    void delayTable(int seconds) { service.command({{"do", "delayTable"}, {"ms", 1000 * seconds}}); }

private:
    WeakPtr<GameplayScene> formerTable_;
};

class InterruptedPhase : public InterruptedGame, public testing::WithParamInterface<Mishap> {
protected:
    /// The table stands still meanwhile, so that the player returns to the phase they left.
    void interrupt(const std::string& moment) {
        SCOPED_TRACE(moment);
        const auto leftAt = clock.nowMillis();
        delayTable(kAmpleSeconds);
        suffer(GetParam());
        comeBack();
        ASSERT_TRUE(table());
        delayTable(static_cast<int>((clock.nowMillis() - leftAt) / 1000) + 1 - kAmpleSeconds);
    }

    void interruptIn(const std::string& phase) {
        playUntilPhase(phase);
        interrupt(phase);
    }

private:
    static constexpr int kAmpleSeconds = 60;
};

TEST_P(InterruptedPhase, TheTableComesBackInEveryPhase) {
    startGame("online");
    for (const char* phase : {"searching", "seated", "staked"}) interruptIn(phase);

    waitUntil([] { return popups().getPopupWithId(POPUP_ID_BID_SELECT); }, 30, "the user's bid");
    interrupt("the user's bid");
    interruptIn("bidsMade");

    playUntil([this] { return cardsInHand().size() < 10 && !playableCards().empty() && !cardsOnTable().empty(); });
    interrupt("the user's turn in a trick");
    playUntil([this] { return playableCards().empty() && tableOnService()["round"]["trick"].asVector().size() == 2; });
    interrupt("another's turn in a trick");
    playUntil([this] { return cardsInHand().size() == 1 && tableOnService().has("legal"); });
    interrupt("the last card");

    for (const char* phase : {"lastTrick", "scores", "dealing"}) interruptIn(phase);
    playUntilPhase("scores");
    expectEveryMoveMadeByUser(2);
}

TEST_P(InterruptedPhase, AGameThatEndsMeanwhileOffersItsResultOnce) {
    startGame("quickPlay");
    playUntilPhase("lastTrick");
    wait(2.5f);
    loseMessagesAfter(0);
    waitUntil([this] { return hasLostMessage(); });
    suffer(GetParam());
    comeBack();
    EXPECT_TRUE(sees("Your previous Quick match has ended.") && !sees("Exit"));
    picture("RejoinPopup_result");

    tap("View Result");
    wait(0.5f);
    picture("RoundOverPopup_lobby");
    const Value players = service.account()["lastGame"]["players"];
    for (const Value& player : players.asVector()) EXPECT_TRUE(sees(player["name"].asString()));
    finishGame();
}

TEST_P(InterruptedPhase, AResultThatWasHeardLeadsHome) {
    startGame("quickPlay");
    playUntilPhase("over");
    waitFor("Home");
    suffer(GetParam());
    comeBack();
    finishGame();
}

INSTANTIATE_TEST_SUITE_P(By, InterruptedPhase, testing::Values(Mishap::Cut, Mishap::Kill),
                         testing::PrintToStringParamName());

TEST_F(InterruptedGame, TheWayBackMayBreakToo) {
    startGame("quickPlay");
    playUntilUsersTurn();
    delayTable(60);
    // The request, its acknowledgement and the table are each lost once.
    for (int passing = 0; passing < 3; ++passing) {
        suffer(Mishap::Cut);
        loseMessagesAfter(passing);
        waitUntil([this] { return hasLostMessage(); }, 10, "the next attempt");
    }
    suffer(Mishap::Cut);
    comeBack();
    EXPECT_TRUE(takeTurn());
}

TEST_F(InterruptedGame, ASearchThatBrokeOffTakesNoSeat) {
    startGame("quickPlay");
    // On a slow line, the moment to ask for a seat comes while the table is on its way home.
    service.fault("/user/profile", {{"delay", 1500}, {"times", 2}});
    suffer(Mishap::Cut);
    comeBack();
    EXPECT_FALSE(isSeatedOnService());
    finishGame();
}

TEST_F(InterruptedGame, ALongOutageCanBeGivenUpOnlyAfterAWhile) {
    startGame("quickPlay");
    playUntilUsersTurn();
    service.command({{"do", "down"}});
    wait(20);
    picture("ReconnectPopup");
    press(Key::Back);
    tapAt(find("Cancel")->getWorldBounds().centre());
    EXPECT_EQ(popups().getTopPopup(), find<ReconnectPopup>());
    wait(25.5f);
    picture("ReconnectPopup_cancel");
    tap("Cancel");
    waitForLobby();
}

TEST_F(InterruptedGame, ARunningGameCanBeLeftFromTheLobby) {
    startGame("online");
    playUntilPhase("dealing");
    suffer(Mishap::Kill);
    waitForLobby();
    EXPECT_TRUE(sees("You have a Classic match going on."));
    picture("RejoinPopup");
    tap("Exit");
    wait(1);
    finishGame();
    EXPECT_EQ(service.account()["coins"].asInt(), 4500);
}

/// A quick game for each of its messages, which is the first to be lost. It takes minutes, and is run by hand:
///   build/test/tarlow_tests --gtest_also_run_disabled_tests --gtest_filter='*EveryMessage*'
/// GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX share it out among processes.
class EveryMessage : public InterruptedGame, public testing::WithParamInterface<std::tuple<Mishap, int>> {};

constexpr int kMostMessages = 104;

TEST_P(EveryMessage, DISABLED_MayBeLost) {
    const auto [mishap, passing] = GetParam();
    startGame("quickPlay");
    loseMessagesAfter(passing);
    playUntil([this] { return hasLostMessage() || sees("Home"); });
    // A new level is claimed over the result.
    if (!hasLostMessage()) wait(1);
    if (!hasLostMessage()) GTEST_SKIP() << "the game has fewer messages";
    ASSERT_LT(passing, kMostMessages - 1) << "the game has more messages than are tried";

    const bool hasSeat = isSeatedOnService();
    const bool hasHeardResult = table()->getCurState() == GameplayScene::TABLE_STATE_RESULT;
    suffer(mishap);
    comeBack();
    EXPECT_TRUE(table() || sees("View Result") || hasHeardResult || !hasSeat);
    finishGame();
    expectEveryMoveMadeByUser(hasSeat ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Of, EveryMessage,
                         testing::Combine(testing::Values(Mishap::Cut, Mishap::Kill), testing::Range(0, kMostMessages)),
                         [](const auto& test) {
                             return testing::PrintToString(std::get<0>(test.param)) +
                                    std::to_string(std::get<1>(test.param));
                         });

}  // namespace
}  // namespace Tarlow
