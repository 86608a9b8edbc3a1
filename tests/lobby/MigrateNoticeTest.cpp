/*
 * Takes a player with a Facebook account through the notice that moves the account to a guest or
 * Google login. The path runs from the notice, through a choice if the Google login has a profile
 * of its own, to the success page and a new lobby.
 */
#include "lobby/MigrateNotice.h"
#include "support/LobbyTest.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class MigrateNoticeTest : public support::LobbyTest {
protected:
    void arriveWithAFacebookAccount() {
        arriveInLobby({{"name", "Ravi"}, {"coins", 7200}, {"cash", 15}, {"facebookId", "facebook-1"}});
    }

    void waitForPage(const std::string& title) {
        waitFor(title);
        wait(0.5f);
        // The pages must replace one another; a page opened on top of the last would make the
        // stack 2.
        EXPECT_THAT(popups().getPopupStack(), SizeIs(1));
    }

    void confirmAndLogIn() {
        tap("Ok");
        // The old lobby must go first, or waitForLobby could be content with it.
        waitUntil([] { return !lobby(); });
        waitForLobby();
        EXPECT_FALSE(find<MigrateNotice>());
    }
};

TEST_F(MigrateNoticeTest, MovesToAGuestLoginAfterAFailedAttempt) {
    arriveWithAFacebookAccount();
    picture("MigrateNotice");
    // Back must leave the notice open, because the next tap needs its Google button.
    press(Key::Back);
    host.signIn = support::RecordingHost::Answer::Cancel;
    tap("google");
    waitUntil([] { return !isLoaderShown(); });
    EXPECT_THAT(host.toasts, ElementsAre("Something went wrong!"));

    tap("Migrate to Guest");
    waitForPage("Migration Success");
    picture("MigrateNotice_Success");
    EXPECT_EQ(host.logged("login", "facebook_to_guest"), 1);
    confirmAndLogIn();
    EXPECT_TRUE(game().isLoginGuest() && sees("Ravi"));
}

TEST_F(MigrateNoticeTest, ClosingTheSuccessLeadsToTheLoginButtonsForTheAccountIsNoLongerLoggedIn) {
    arriveWithAFacebookAccount();
    tap("Migrate to Guest");
    waitForPage("Migration Success");
    tap("btn_close");
    waitFor("Play as Guest");
    EXPECT_FALSE(lobby());
    EXPECT_EQ(game().getStringForKey("forceLogin"), "");

    tap("Accept");
    wait(0.5f);
    tap("Play as Guest");
    waitFor("PROFILE");
    EXPECT_TRUE(sees("Ravi"));
}

TEST_F(MigrateNoticeTest, AGoogleLoginWithAProfileOfItsOwnAsksWhichToKeep) {
    // The account carries the id the host's sign-in will give, so the Google login meets an
    // existing profile with 1250000 coins beside the player's 7200.
    service.command({{"do", "createAccount"},
                     {"login", ValueMap{{"googleId", host.googleAccount.id}, {"googleToken", "token"}}},
                     {"patch", ValueMap{{"name", "Asha"}, {"image", 4}, {"coins", 1250000}}}});
    arriveWithAFacebookAccount();
    tap("google");
    waitForPage("Choose Account");
    picture("MigrateNotice_Choose");
    EXPECT_TRUE(sees("7200") && sees("1250000"));

    // The second choice is the Google profile, so the new lobby greets Asha and not Ravi.
    tap("choose2");
    waitForPage("Migration Success");
    confirmAndLogIn();
    EXPECT_TRUE(game().isLoginGoogle() && sees("Asha"));
}

}  // namespace
}  // namespace Tarlow
