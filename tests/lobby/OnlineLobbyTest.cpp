/*
 * Drives the screen where a stake is chosen, by taps, drags and the Back key, and checks both what
 * shows and which lobbyId the game has stored. The tests first bring a player to the main lobby,
 * then open the screen from a tile there or, once, directly by goTo. A stored choice and a seated
 * table are checked apart, because a stake that is too high still stores the choice. The last
 * tests cover a countdown across time in the background and the report of a missing connection.
 */
#include "lobby/LobbyIcon.h"
#include "lobby/OnlineLobby.h"
#include "support/LobbyTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;

class OnlineLobbyTest : public support::LobbyTest {
protected:
    // Returns once the prize label shows, so that the caller can tap or measure tiles at once.
    void enter(const std::string& tile) {
        tap(tile);
        waitFor("First Place");
    }

    Vec2 centreOf(const std::string& name) const { return find(name)->getWorldBounds().centre(); }
    // The default of -1 keeps "nothing chosen yet" apart from lobby 0, which is a real index.
    static int chosenLobby() { return game().getIntegerForKey("lobbyId", -1); }

    /// Hides the first stake from a player with that many coins.
    void limitFirstLobby(int coins) {
        // The section is a copy: the edit has no effect until merge hands it back under its name.
        ValueMap section = game().globalConfigVO->section("lobbies_config").asMap();
        section["lobbies"].editVector().front().editMap()["limit"] = coins;
        game().globalConfigVO->merge({{"lobbies_config", section}});
    }
};

TEST_F(OnlineLobbyTest, ShowsTheStakesAndSeatsAPlayerWhoCanJustPay) {
    host.fillsAds = true;
    const Value account = rememberLogin({{"name", "Asha"}, {"coins", 500}});
    launch();
    waitForLobby();
    enter("online");
    picture("OnlineLobby");
    EXPECT_TRUE(sees("Classic Online") && sees("Classic") && sees("200") && sees("40"));
    EXPECT_FALSE(sees("Quick") || sees("Asha"));
    EXPECT_THAT(host.visibleBanners, ElementsAre(AD_TYPE_MENU_BANNER));
    EXPECT_EQ(host.logged("banner_ads", "lobbyscreen_classic"), 1);

    tap("btn_back");
    waitForLobby();
    EXPECT_TRUE(sees("Asha"));
    enter("quickPlay");
    tap("lobby1");
    EXPECT_EQ(chosenLobby(), 1);
    EXPECT_EQ(game().seatedPlayer(0)->getStrValueFor("_id"), account["_id"].asString());
    EXPECT_EQ(game().seatedPlayer(3)->getStrValueFor("_id"), "abcd1234");
}

TEST_F(OnlineLobbyTest, ADragScrollsAndAStakeThatIsTooHighSeatsNobody) {
    arriveInLobby({{"coins", 450}});
    enter("quickPlay");
    // The finger starts on one tile and ends where another was. The -1 below shows that such a
    // drag does not count as a tap.
    drag(centreOf("lobby3"), centreOf("lobby1"));
    wait(1);
    picture("LobbyIcon");
    EXPECT_EQ(chosenLobby(), -1);
    // A scrolled tile is cut by the edges of the screen, the left one clear of a cut-out.
    const Rect strip = find<ScrollView>()->getWorldBounds();
    EXPECT_FLOAT_EQ(strip.origin.x, stage().safeArea().origin.x);
    EXPECT_FLOAT_EQ(strip.right(), visibleSize().width);

    tap("lobby5");
    // The choice is stored although 450 coins do not pay for it, so the empty gamePlayers is what
    // proves that nobody was seated.
    EXPECT_EQ(chosenLobby(), 5);
    EXPECT_EQ(host.logged("out_of_currency", "out_of_coins_lobby_selection"), 1);
    EXPECT_TRUE(game().gamePlayers.empty());
}

TEST_F(OnlineLobbyTest, GuidanceLeavesOnlyTheFirstTileShown) {
    arriveInLobby({{"tutorialFlag", 1}, {"coins", 5000}});
    // The limit equals the player's coins, which tests the border: 5000 against 5000 already hides
    // lobby0, and lobby1 is then the first tile.
    limitFirstLobby(5000);
    enter("firstGame");
    picture("OnlineLobby_Guidance");
    EXPECT_FALSE(sees("lobby0"));

    for (const char* other : {"lobby3", "btn_back", "btnSettings"}) tapAt(centreOf(other));
    press(Key::Back);
    wait(0.3f);
    // An assertion that stops the test, since the tap on lobby1 below makes sense only on this
    // screen.
    ASSERT_TRUE(currentSceneAs<OnlineLobby>());
    EXPECT_EQ(chosenLobby(), -1);
    EXPECT_EQ(host.logged("settings_button", "settings_tapped"), 0);

    tap("lobby1");
    EXPECT_EQ(chosenLobby(), 1);
}

TEST_F(OnlineLobbyTest, TheStoreCountsOnFromTheTimeSpentAway) {
    arriveInLobby();
    changeAccount({{"spin", ValueMap{{"dueAt", GameController::currentTimeMillis() + 7200e3}, {"videos", 0}}}});
    enter("online");
    tap("hudAddCoin");
    waitFor("NEXT-");
    runningEngine().setInBackground(true);
    jump(3600);
    runningEngine().setInBackground(false);
    wait(2);
    const int secondsLeft = game().playerVO->getIntValueFor(PlayerDetailVO::kDailySpinTimeLeft);
    // Accepts 3594 to 3600: two hours less the hour away, less a few seconds for reaching the
    // store and the wait of 2.
    EXPECT_NEAR(secondsLeft, 3600 - 3, 3);
    EXPECT_TRUE(sees(GameController::getDisplayTime(secondsLeft + 1)));
}

TEST_F(OnlineLobbyTest, WithoutAConnectionItSaysSo) {
    arriveInLobby();
    // Here the socket is gone before the screen opens. The next test cuts it after the tap, while
    // the screen is on its way.
    sockets().disconnectSocket();
    goTo<OnlineLobby>(GAME_MODE_QUICK, kQuickRounds);
    waitFor("No Connection");
}

TEST_F(OnlineLobbyTest, AConnectionLostOnTheWayInIsReportedOnce) {
    arriveInLobby();
    tap("quickPlay");
    service.cut();
    waitFor("No Connection");
    // Gives a second popup time to appear, without which the count of 1 would prove little.
    wait(2);
    EXPECT_EQ(openPopups(POPUP_ID_NO_INTERNET), 1);
}

}  // namespace
}  // namespace Tarlow
