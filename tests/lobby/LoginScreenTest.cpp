/*
 * Drives the login screen against the test service, from the terms through login, profile and
 * socket to a connected player. Faults are placed on single steps to see that the screen recovers,
 * and the stored "forceLogin" record is used to start a login without a choice by the player. The
 * terms have to be accepted before a login button is tapped.
 */
#include "cards/lobby/OfflineLobby.h"
#include "lobby/LoginScreen.h"
#include "support/OnlineTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class LoginScreenTest : public support::OnlineTest {
protected:
    void acceptTerms() {
        waitFor("Accept");
        tap("Accept");
    }
    void waitForSocket() {
        waitUntil([] { return sockets().isConnected(); }, 10, "the socket");
    }
    // Leaves a record for the screen to find on entry. The screen must empty the key, or the same
    // login would be forced again next time.
    void force(const std::string& record) {
        game().setStringForKey("forceLogin", record);
        goTo<LoginScreen>();
        wait(0.5f);
        EXPECT_EQ(game().getStringForKey("forceLogin"), "");
    }
};

TEST_F(LoginScreenTest, TheTermsComeFirstAndTheirLinksOpenThePolicy) {
    launch();
    waitFor("IMPORTANT");
    // Aims at the guest button, off its centre, while the terms lie over it; no login request may
    // get through.
    tapAt(find("btnGuest")->getWorldBounds().centre() + Vec2{200, -30});
    wait(0.5f);
    EXPECT_THAT(service.heard("/user/login"), IsEmpty());

    tapAt(find("Terms & Conditions")->getWorldBounds().centre());
    EXPECT_THAT(screen.openedUrls, ElementsAre(settings.links.privacyPolicy));
}

TEST_F(LoginScreenTest, AGuestWhoStartedWithoutTheServiceCatchesUpWhenItIsBack) {
    // The service is down before the launch, so the first guest login ends in the offer to play
    // offline.
    service.command({{"do", "down"}, {"down", true}});
    launch();
    acceptTerms();
    tap("Play as Guest");
    waitFor("Play Offline");
    tap("Play Offline");
    waitFor<OfflineLobby>();

    service.command({{"do", "down"}, {"down", false}});
    tap("Connect");
    acceptTerms();
    tap("Play as Guest");
    waitUntil([] { return !game().playerVO->getStrValueFor("_id").empty(); });
    EXPECT_TRUE(game().isLoginGuest());
    EXPECT_EQ(game().getStringForKey("pushId"), host.pushId);
    EXPECT_EQ(host.consentRequests, 1);
    EXPECT_EQ(host.logged("first_time_open", "login_guest"), 1);

    // The socket waits for the profile editor.
    waitFor("PROFILE");
    EXPECT_FALSE(sockets().isConnected());
    press(Key::Back);
    waitForSocket();
}

TEST_F(LoginScreenTest, AGoogleLoginThatFailsAtAnyStepCanBeTriedAgain) {
    launch();
    acceptTerms();
    // The steps are in the order of a login, so each round gets one step further before it fails.
    // After each, the loader must be gone, or the next tap could not start a new attempt. Of the
    // three failures, one is logged as "login_fail".
    const std::pair<const char*, int> faults[] = {{"/user/login", 400}, {"/user/profile", 500}, {"/socket", 503}};
    for (const auto& [step, status] : faults) {
        service.fault(step, {{"status", status}});
        tap("loginGoogle");
        wait(1);
        EXPECT_FALSE(isLoaderShown()) << step;
        EXPECT_FALSE(sockets().isConnected()) << step;
    }
    EXPECT_EQ(host.logged("login_fail", "google"), 1);

    tap("loginGoogle");
    waitForSocket();
    EXPECT_TRUE(game().isLoginGoogle());
}

TEST_F(LoginScreenTest, AForcedLoginShowsTheChoiceOnlyWhenItCannotGoOn) {
    launch();
    waitFor("Accept");
    service.fault("/user/login", {{"status", 400}});
    for (const char* record : {R"({"apple":1,"guest":1})", "nonsense", R"({"google":1})"}) {
        force(record);
        EXPECT_TRUE(sees("Accept")) << record;
        EXPECT_FALSE(isLoaderShown()) << record;
    }
    // One request for three records: two of them fall back to the choice without asking the
    // service. That request also uses up the fault, so the next login succeeds.
    EXPECT_THAT(service.heard("/user/login"), SizeIs(1));

    // With both kinds in the record, Facebook wins over guest.
    force(R"({"guest":1,"facebook":1})");
    EXPECT_FALSE(sees("Accept"));
    waitForSocket();
    EXPECT_TRUE(game().isLoginFacebook());
    EXPECT_FALSE(game().isLoginGuest());
}

}  // namespace
}  // namespace Tarlow
