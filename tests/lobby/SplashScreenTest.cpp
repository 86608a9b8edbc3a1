/*
 * Follows the start of the game from the splash screen to the login screen, or past it for a
 * player whose login is remembered. Repeated launches in one test share their saved values, and a
 * changed settings.versionCode between them plays the part of an update. The first tests need no
 * service, while those on SplashRoadTest count the requests to /user/login that the service heard,
 * to tell a kept login from a renewed one.
 */
#include "lobby/LoginScreen.h"
#include "lobby/MainLobby.h"
#include "lobby/SplashScreen.h"
#include "server/ConfigManager.h"
#include "support/OnlineTest.h"

namespace Tarlow {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using SplashScreenTest = support::GameTest;

TEST_F(SplashScreenTest, StaysTwoSecondsAndNoticesAFirstStartAndAnUpdate) {
    launch();
    wait(1.9f);
    EXPECT_THAT(host.startedNetworks, IsEmpty());
    waitFor<LoginScreen>();
    EXPECT_TRUE(game().getBoolForKey("isGameUpdated"));
    // A marker: the 4 has to outlive a plain restart and to fall to 0 after the update.
    game().setIntegerForKey("totalWinCounter", 4);

    launch();
    waitFor<LoginScreen>();
    EXPECT_FALSE(game().getBoolForKey("isGameUpdated"));
    EXPECT_EQ(game().getIntegerForKey("totalWinCounter"), 4);

    settings.versionCode = "2";
    launch();
    waitFor("Accept");
    EXPECT_TRUE(game().getBoolForKey("isGameUpdated"));
    EXPECT_EQ(game().getIntegerForKey("totalWinCounter"), 0);
    // Three launches make 3, so this counter goes on through the update that clears
    // totalWinCounter.
    EXPECT_EQ(game().getIntegerForKey("gameCounter"), 3);
    for (const char* step : {"first_open", "screen_load", "login_loaded"}) {
        EXPECT_EQ(host.logged("first_time_open", step), 1) << step;
    }
}

TEST_F(SplashScreenTest, ThePackagedConfigurationDoesNotReplaceANewerOne) {
    launch();
    waitFor<LoginScreen>();
    game().setGlobalConfigVOs(R"({"login_rewards": {"fb_reward": 777}})");
    launch();
    waitFor("Accept");
    EXPECT_EQ(game().loginRewardsVO->getIntValueFor("fb_reward"), 777);
}

class SplashRoadTest : public support::OnlineTest {
protected:
    void waitForSocket() {
        // The connected socket marks the end of the way in. A login that was needed has been heard
        // by then, so the counts are checked after this.
        waitUntil([] { return sockets().isConnected(); }, 10, "the socket");
    }
    void expectLoggedOut() {
        waitFor<LoginScreen>(10);
        EXPECT_EQ(game().getStringForKey("authToken"), "");
    }
    /// Makes the next launch one of a version that has run before.
    void rememberLoginAndVersion() {
        rememberLogin({{"name", "Meera"}});
        launchEmpty();
        // The saved code equals that of the next launch, which is then no update and gives no
        // reason to renew the login.
        game().setStringForKey("versionCode", settings.versionCode);
    }
};

TEST_F(SplashRoadTest, TheLoginIsRenewedOnlyAfterAnUpdateOrWhenItHasExpired) {
    rememberLoginAndVersion();
    launch();
    waitForSocket();
    EXPECT_EQ(game().playerVO->getStrValueFor("name"), "Meera");
    EXPECT_THAT(service.heard("/user/login"), IsEmpty());

    settings.versionCode = "2";
    launch();
    waitForSocket();
    // The counts run on through the test: 0 at first, 1 after the update, 2 after the expiry.
    EXPECT_THAT(service.heard("/user/login"), SizeIs(1));
    EXPECT_FALSE(game().getBoolForKey("isGameUpdated"));

    stop();
    // The version stays the same from here, so the revoked token alone can cause the second login.
    service.command({{"do", "revokeTokens"}});
    launch();
    waitForSocket();
    EXPECT_THAT(service.heard("/user/login"), SizeIs(2));
}

TEST_F(SplashRoadTest, AProfileThatIsRefusedAgainEndsAtTheLoginScreen) {
    rememberLoginAndVersion();
    // The fault stays after the silent login too. One login in the count shows that the game gives
    // up and does not go round in circles.
    service.fault("/user/profile", {{"status", 401}, {"times", -1}});
    launch();
    expectLoggedOut();
    EXPECT_THAT(service.heard("/user/login"), SizeIs(1));
}

TEST_F(SplashRoadTest, APendingDeletionIsNotRevokedByASilentLogin) {
    rememberLoginAndVersion();
    game().setBoolForKey("isPendingDeletion", true);
    service.command({{"do", "revokeTokens"}});
    launch();
    expectLoggedOut();
    EXPECT_THAT(service.heard("/user/login"), IsEmpty());
}

TEST_F(SplashRoadTest, ASilentLoginWithoutAnAnswerKeepsThePlayerAndARefusedOneDoesNot) {
    // No version is saved here, so the launch passes for an update and asks for a login, which the
    // fault leaves unanswered.
    rememberLogin();
    service.fault("/user/login", {{"drop", true}, {"times", -1}});
    launch();
    waitFor("Our servers are under maintenance currently, you can try again in a while", 10);
    EXPECT_NE(game().getStringForKey("authToken"), "");

    stop();
    // The lasting fault has to go first, or the refusal set up below might never be reached.
    service.command({{"do", "clearFaults"}});
    service.command({{"do", "revokeTokens"}});
    service.fault("/user/login", {{"status", 400}});
    launch();
    expectLoggedOut();
}

TEST_F(SplashRoadTest, AConfigurationThatALeftLobbyFetchedDoesNotHoldTheSplash) {
    launchOnline();
    // As a lobby does that finishes loading under the Logout of a popup.
    configManager().resetGC();
    configManager().downloadGC({});
    frames(2);
    goTo<SplashScreen>();
    // The main lobby is still the scene when goTo is called. Waiting for the splash first keeps
    // the next wait from being met by the lobby that is being left.
    waitFor<SplashScreen>();
    waitFor<MainLobby>(10);
}

}  // namespace
}  // namespace Tarlow
