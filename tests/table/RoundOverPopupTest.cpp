/*
 * Opens the popup that follows a round with a made-up points table, then checks what it shows,
 * logs and stores for each mode and place. SetUp walks the user through the main lobby to the
 * gameplay scene, and openAfter builds the ranking and scores around the user's seat. The tests
 * then press buttons or call the popup's listeners directly, as the service's messages would.
 * Logged events pile up in the host for the length of one test, so counts taken after a loop cover
 * all its turns.
 */
#include "engine/io/Files.h"
#include "framework/Probes.h"
#include "lobby/HudHolder.h"
#include "support/OnlineTest.h"
#include "table/RoundOverPopup.h"

namespace Tarlow {
namespace {

// Index of Asha in the player list that SetUp hands over. Ranks, scores and the sender of a chat
// message refer to it.
constexpr int kMySeat = 2;
constexpr int kLobby = 2;

class RoundOverPopupTest : public support::OnlineTest {
protected:
    void SetUp() override {
        // The user is Asha, in the display as at the table.
        launchOnline({{"coins", 5000}, {"name", "Asha"}, {"image", 4}, {"inventorySelectedFrame", 1}});
        game().setGamePlayers(R"({"players":[
            {"_id":"a","name":"Mira","image":2,"inventorySelectedFrame":1},
            {"_id":"b","name":"Kabir","image":3,"inventorySelectedFrame":2},
            {"_id":"c","name":"Asha","image":4,"inventorySelectedFrame":1},
            {"_id":"d","name":"Dev","image":5,"inventorySelectedFrame":3}]})");
        // The display is built in the main lobby, which every road to a table passes.
        goTo<HudHolder>(SCENE_ID_MAIN_LOBBY);
        wait(0.3f);
        enter(SCENE_ID_GAMEPLAY);
    }

    void enter(SceneId id) {
        // Popups are cleared before the scene changes, so none is carried into the next one.
        popups().removeAllPopups();
        goTo<probes::Scene>(id);
        frames(3);
    }

    /// The user is in `place`, from 0, and shares it with the next player when `isTie`.
    RoundOverPopup* openAfter(int played, int rounds, int mode, int place, bool isTie = false, int lobbyId = kLobby) {
        // The other seats keep this order around the user. Place 1 gives 3, 2, 0, 1: Dev, Asha,
        // Mira, Kabir.
        std::vector<int> seats{3, 0, 1};
        seats.insert(seats.begin() + place, kMySeat);
        ValueVector ranks, scores(kSeatCount);
        for (int i = 0; i < kSeatCount; ++i) {
            // A tie takes in the user and the one just below, so `place` may be at most 2 with
            // `isTie`.
            const bool sharesWithTheOneAbove = isTie && i == place + 1;
            ranks.push_back(ValueMap{{"index", seats[i]}, {"tie", isTie && (i == place || sharesWithTheOneAbove)}});
            // Those who share a place have the same score, as the service's ranking has it.
            scores[seats[i]] = 4.1f - 2 * static_cast<float>(sharesWithTheOneAbove ? i - 1 : i);
        }
        // The round index counts from 0, and each round played repeats the same scores, so a total
        // is the score times `played`.
        const ValueMap table{{"roundIndex", played - 1},
                             {"rounds", ValueVector(played, ValueMap{{"scores", scores}})},
                             {"ranking", ValueMap{{"ranks", ranks}}}};
        return open<RoundOverPopup>(kMySeat, rounds, mode, ValueMap{{"pointsTable", table}}, false, lobbyId,
                                    std::set<std::string>{});
    }

    // The casts in these helpers are unchecked: the name must belong to a node that exists and has
    // the type asked for.
    std::string textOf(const std::string& name) const { return static_cast<Label*>(find(name))->getText(); }
    bool isEnabled(const std::string& name) const { return static_cast<Button*>(find(name))->isEnabled(); }
    bool showsFrame(const std::string& name, const std::string& frame) const {
        // Compares where the picture lies in its texture, which tells frames of one sheet apart.
        return static_cast<Sprite*>(find(name))->getFrame().area.origin == sprite(frame)->getFrame().area.origin;
    }
};

TEST_F(RoundOverPopupTest, BetweenRoundsItCountsDownAndOffersNoWayOut) {
    // Two of five rounds are played, so the game goes on after this popup.
    openAfter(2, 5, GAME_MODE_CLASSIC, 1);
    picture("RoundOverPopup");
    EXPECT_TRUE(sees("Round 2"));
    EXPECT_EQ(textOf("playerName_1"), "Asha");
    // The user's 2.1 in each of two rounds. The names of these labels count ranks from 0, so the
    // second place is number 1.
    EXPECT_EQ(textOf("score_total_1"), "4.2");
    EXPECT_THAT(textOf("time"), testing::HasSubstr("5"));
    for (const char* absent : {"Home", "btn_chat", "btn_share", "badge_2"}) EXPECT_FALSE(sees(absent)) << absent;

    // The back key must leave the popup standing, as there is no Home for it to stand in for.
    press(Key::Back);
    EXPECT_TRUE(sees("Total"));
    EXPECT_EQ(host.logged("classic_mode_status", "classic_2_complete"), 0);
}

TEST_F(RoundOverPopupTest, TheResultFollowsTheModeAndThePlace) {
    const struct {
        int rounds, mode, place;
        bool isTie;
        const char *title, *event, *value;
        std::vector<std::string> badges;
        GamePlayExitType exitType;
    } cases[] = {
        {5,
         GAME_MODE_CLASSIC,
         0,
         false,
         "You Won",
         "classic_mode_status",
         "classic_2_wins",
         {"badge_1"},
         EXIT_TYPE_ENDED_CLASSIC},
        {1, GAME_MODE_QUICK, 3, false, "RESULT", "quick_mode_status", "quick_2_loses", {}, EXIT_TYPE_ENDED_QUICK},
        {1,
         GAME_MODE_FRIENDS,
         1,
         true,
         "RESULT",
         "pwf_mode_status",
         "pwf_quick_2_wins_R2",
         {"badge_2", "badge_3"},
         EXIT_TYPE_ENDED_FRIENDS},
    };
    for (const auto& [rounds, mode, place, isTie, title, event, value, badges, exitType] : cases) {
        // As many rounds played as there are in the game makes this the final result.
        openAfter(rounds, rounds, mode, place, isTie);
        wait(1);
        picture(std::string("RoundOverPopup_") + value);
        EXPECT_TRUE(sees(title));
        EXPECT_EQ(host.logged(event, value), 1);
        EXPECT_EQ(sees("Play Again"), mode == GAME_MODE_FRIENDS);
        // Goes through all four badges, so one that shows without being listed fails as well. The
        // shared second place lights both badge_2 and badge_3.
        for (const std::string name : {"badge_1", "badge_2", "badge_3", "badge_4"})
            EXPECT_EQ(sees(name), std::ranges::count(badges, name) == 1) << value << " " << name;

        // After the last round the back key does leave. It also clears the popup away before the
        // next case opens its own.
        press(Key::Back);
        EXPECT_FALSE(sees("Total"));
        EXPECT_EQ(game().getIntegerForKey("GamePlayExitType"), exitType);
    }
    // Counted over all three cases: one online win, although the friends game is logged as won
    // too.
    EXPECT_EQ(host.logged("earn_virtual_currency", "coin_online_game_win"), 1);
}

TEST_F(RoundOverPopupTest, InTheLobbyItOnlyLeadsHome) {
    enter(SCENE_ID_MAIN_LOBBY);
    // The user comes first here, yet with -1 for a lobby no win of coins may be logged.
    openAfter(1, 1, GAME_MODE_FRIENDS, 0, false, -1);
    for (const char* absent : {"Play Again", "btn_chat", "btn_share", "status1"}) EXPECT_FALSE(sees(absent)) << absent;
    EXPECT_EQ(host.logged("earn_virtual_currency", "coin_pwf_win"), 0);
    tap("Home");
    // The default comes back when nothing is stored, so going home from here must not record a way
    // of leaving a game.
    EXPECT_EQ(game().getIntegerForKey("GamePlayExitType", EXIT_TYPE_NONE), EXIT_TYPE_NONE);
}

TEST_F(RoundOverPopupTest, APresetIsSentAndTheScreenIsShared) {
    RoundOverPopup* popup = openAfter(5, 5, GAME_MODE_CLASSIC, 2);
    tap("btn_chat");
    picture("RoundOverPopup_chat");
    tap("Well played");
    frames(2);
    const Value sent = service.heard(EMIT_IN_GAME_CHAT).at(0);
    EXPECT_EQ(sent["msg"].asString(), "Well played");
    EXPECT_EQ(sent["senderIndex"].asInt(), kMySeat);
    // Sending a preset also puts the list of presets away.
    EXPECT_FALSE(sees("Well played"));

    tap("btn_chat");
    // Called with the list open on purpose: switching the button off has to close the list too.
    popup->disableChatBtn();
    EXPECT_FALSE(sees("Well played"));
    EXPECT_FALSE(isEnabled("btn_chat"));

    tap("btn_share");
    // Stops the test here if nothing was shared, since the next lines read the first entry.
    ASSERT_EQ(host.shares.size(), 1u);
    EXPECT_EQ(host.shares[0].type, SHARE_TYPE_SCREENSHOT);
    EXPECT_TRUE(files().exists(host.shares[0].content["filePath"].asString()));
}

TEST_F(RoundOverPopupTest, ARematchShowsWhoStaysAndGivesHomeBackToOneLeftAlone) {
    RoundOverPopup* popup = openAfter(5, 5, GAME_MODE_FRIENDS, 1);
    // Exactly the stake is enough.
    game().playerVO->setValueFor("coins", game().getReqCoinsForLobby(kLobby));
    tap("Play Again");
    EXPECT_EQ(host.logged("mode_status", "pwf_classic_2_playagain"), 1);
    EXPECT_FALSE(isEnabled("btn_home"));
    press(Key::Back);
    EXPECT_TRUE(sees("Total")) << "the back key is Home's, and Home is off";

    // Entries go by seat, while the status names count ranks from 1. The ranks are seats 3, 2, 0,
    // 1, so status2 is seat 2, who said yes, and status4 is seat 1, who has not. The fifth entry
    // belongs to no seat.
    popup->onRematchGameListener(R"({"players":[{},{"rematch":false},{"rematch":true},{},{"rematch":true}]})");
    EXPECT_TRUE(showsFrame("status2", "RoundOver/res_tick.png"));
    EXPECT_TRUE(showsFrame("status4", "RoundOver/res_que.png"));

    // Only Asha, whose id is c, is still listed. Her tick stays, Kabir's question mark turns into
    // a cross, and Home comes back because no one is left to wait for.
    popup->onPrematchGameListener(R"({"playersInfo":[{"_id":"c"}]})");
    picture("RoundOverPopup_rematch");
    EXPECT_TRUE(showsFrame("status2", "RoundOver/res_tick.png"));
    EXPECT_TRUE(showsFrame("status4", "RoundOver/req_cross.png"));
    EXPECT_TRUE(isEnabled("btn_home"));
    press(Key::Back);
    EXPECT_FALSE(sees("Total"));
}

TEST_F(RoundOverPopupTest, ARematchNeedsTheStakeAndEndsWithItsRing) {
    openAfter(1, 1, GAME_MODE_FRIENDS, 1);
    // Fifteen seconds in, Play Again must still answer. One second after the tap the rematch is
    // over.
    wait(15);
    // One coin short of the stake, the nearest amount that must be refused.
    game().playerVO->setValueFor("coins", game().getReqCoinsForLobby(kLobby) - 1);
    tap("Play Again");
    EXPECT_EQ(host.logged("mode_status", "out_of_coins_playagain"), 1);
    wait(1);
    EXPECT_TRUE(isEnabled("btn_home"));
    EXPECT_FALSE(isEnabled("btn_rematch"));
}

}  // namespace
}  // namespace Tarlow
