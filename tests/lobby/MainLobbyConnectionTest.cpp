/*
 * Checks how the main lobby behaves without a connection and how it finds its way back. Most tests
 * arrive offline with a stored profile, bring the service back, change the account or place a
 * fault, and then tap. The busy overlay marks the attempt in progress, so a test waits for it to
 * go before it looks at popups, toasts or the socket.
 */
#include "cards/offline/OfflineGamePlay.h"
#include "engine/io/KeyValueStore.h"
#include "lobby/LobbyParts.h"
#include "lobby/MigrateNotice.h"
#include "support/LobbyTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MainLobbyConnectionTest : public support::LobbyTest {
protected:
    /// A player who has been here before starts the game while the service is down.
    void arriveOffline() {
        // The first visit is made online so that a profile is stored; the second launch then has
        // something to show while the service is stopped.
        arriveInLobby({{"name", "Asha"}, {"coins", 5000}});
        stop();
        service.stop();
        launch();
        waitForLobby();
        waitForTheRoadsEnd();
    }

    void waitForTheRoadsEnd() {
        // Success and failure both end with the overlay gone, so the caller must check which of
        // them it was.
        waitUntil([] { return !isLoaderShown(); }, 30, "the busy overlay to go");
    }
};

TEST_F(MainLobbyConnectionTest, WithTheServiceDownTheLobbyIsGreyButTheComputerPlays) {
    arriveOffline();
    picture("MainLobby_Offline");
    EXPECT_THAT(host.toasts, ElementsAre("No Internet connection!"));
    EXPECT_TRUE(sees("Asha") && sees("Connect"));
    EXPECT_EQ(find("Store")->getColour(), kOfflineTint);
    EXPECT_EQ(find("computer")->getColour(), kWhite);

    tap("computer");
    waitFor<OfflineGamePlay>();
}

TEST_F(MainLobbyConnectionTest, ATapReconnectsAndThenDoesWhatWasTappedLast) {
    arriveOffline();
    // This tap fails for want of a service, and the later tap on "online" replaces it as the one
    // to carry out. The logs fit that: quick_match once for its tap, classic_match twice, for the
    // tap and for its run after the reconnection.
    tap("quickPlay");
    waitForTheRoadsEnd();

    service.start();
    service.command({{"do", "revokeTokens"}});
    tap("online");
    waitFor("5 Rounds Match");
    EXPECT_EQ(host.logged("mode_type", "quick_match"), 1);
    EXPECT_EQ(host.logged("mode_type", "classic_match"), 2);
}

TEST_F(MainLobbyConnectionTest, ThePostponedTapWaitsForThePopups) {
    arriveOffline();
    service.start();
    service.account({{"facebookId", "facebook-1"}});
    tap("online");
    waitFor<MigrateNotice>();
    waitForTheRoadsEnd();
    EXPECT_EQ(find("Store")->getColour(), kWhite);
    EXPECT_FALSE(sees("Connect"));

    tap("btn_close");
    waitFor("5 Rounds Match");
}

TEST_F(MainLobbyConnectionTest, ACountdownThatEndsOnTheWayDoesNotStopItAndTheFreshProfileShows) {
    arriveOffline();
    // The countdown ends after 2 seconds while the profile takes 4, so it runs out in the middle
    // of the reconnection.
    game().playerVO->setValueFor("dailySpinTimeLeft", 2);
    lobby()->refreshComponents(REMINDER_LUCKY_SPIN);
    service.start();
    service.account({{"coins", 7300}});
    service.fault("/user/profile", {{"delay", 4000}});
    tap("Connect");
    waitForTheRoadsEnd();
    EXPECT_TRUE(sockets().isConnected());
    EXPECT_TRUE(sees("7300"));
}

TEST_F(MainLobbyConnectionTest, EveryDeadEndHidesTheOverlayAndSaysSo) {
    arriveOffline();
    service.start();
    // Toasts are cleared first so that just this attempt's toast is compared. Faults with "times"
    // at -1 do not wear out, so they are cleared before the next case.
    const auto expectToast = [this](const char* toast) {
        host.toasts.clear();
        tap("Connect");
        waitForTheRoadsEnd();
        EXPECT_THAT(host.toasts, ElementsAre(toast));
        EXPECT_FALSE(sockets().isConnected());
        service.command({{"do", "clearFaults"}});
    };

    service.fault("/socket", {{"drop", true}, {"times", -1}});
    expectToast("No internet connection!");

    // One silent login, however often the profile is refused.
    const std::size_t profileRequests = service.heard("/user/profile").size();
    service.fault("/user/profile", {{"status", 401}, {"times", -1}});
    expectToast("Something went wrong!");
    // Two more requests: the refused one and a repeat after the silent login. A third would mean
    // the login is tried in a loop.
    EXPECT_THAT(service.heard("/user/profile"), SizeIs(profileRequests + 2));

    // Without a guest login there is no silent way to log in again, so a single 401 ends the
    // attempt.
    game().setLoginGuest(false);
    service.fault("/user/profile", {{"status", 401}});
    expectToast("Something went wrong!");

    keyValueStore().remove("authToken");
    expectToast("Something went wrong!");
}

TEST_F(MainLobbyConnectionTest, ComingBackToALostConnectionRestoresItAndRunsTheSequenceOnce) {
    arriveInLobby();
    service.cut();
    waitFor("No Connection");
    // With 150 xp there is a level to claim. The claim is left unanswered, so a second run of the
    // sequence would send it again and raise the count to 2.
    service.account({{"xp", 150}});
    service.fault(EMIT_LEVEL_CLAIM, {{"drop", true}, {"times", -1}});
    runningEngine().setInBackground(true);
    runningEngine().setInBackground(false);
    waitForTheRoadsEnd();
    EXPECT_THAT(popups().getPopupStack(), IsEmpty());
    EXPECT_THAT(service.heard(EMIT_LEVEL_CLAIM), SizeIs(1));
}

TEST_F(MainLobbyConnectionTest, AReconnectionDoesNotOpenAWaitingPopupTwice) {
    arriveInLobby({{"isGuestLoginReward", true}});
    service.cut();
    waitFor("No Connection");
    runningEngine().setInBackground(true);
    runningEngine().setInBackground(false);
    waitForTheRoadsEnd();
    EXPECT_THAT(popups().getPopupStack(), SizeIs(1));
    EXPECT_TRUE(sees("Collect"));
}

TEST_F(MainLobbyConnectionTest, WhatWasTakenSinceTheStoredProfileIsNoLongerOffered) {
    arriveOffline();
    EXPECT_TRUE(sees("spinAvailable") && sees("tenRupee"));
    service.start();
    // The purchase takes away the "tenRupee" offer, and a spin due in 3600e3 milliseconds, one
    // hour, puts a timer where "spinAvailable" was.
    service.account({{"isSmallPackPurchased", true},
                     {"spin", ValueMap{{"dueAt", GameController::currentTimeMillis() + 3600e3}, {"videos", 3}}}});
    tap("Connect");
    waitForTheRoadsEnd();
    EXPECT_TRUE(sees("coinTimer2"));
    EXPECT_FALSE(sees("spinAvailable") || sees("tenRupee"));
}

}  // namespace
}  // namespace Tarlow
