/*
 * Follows an account deletion from the settings to the login screen, through a new guest login and
 * on to the notice where the request can be revoked. The tests share these steps and differ in
 * what follows: a revocation in time, a failing or slow request, or a revocation after the term.
 */
#include "settings/SettingsRoad.h"
#include "settings/account/PlayerDelete.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// 30 days, or 2,592,000 seconds, after which a request can no longer be revoked.
constexpr double kTermSeconds = 30 * 24 * 60 * 60;

class PlayerDeleteTest : public SettingsRoad {
protected:
    void askForDeletion() {
        openSettings();
        tapAndSettle("btn_policy");
    }

    void deleteAndLogInAgain() {
        tap("btn_red");
        waitForLoginScreen();
        tap("Accept");
        tapAndSettle("btnGuest");
        waitFor("Continue");
        tapAndSettle("Continue");
        waitFor("Requested For Deletion");
        wait(0.5f);
    }
};

TEST_F(PlayerDeleteTest, DeleteLogInSeeTheNoticeRevokeAndPlayOn) {
    arriveInLobby();
    askForDeletion();
    picture("PlayerDelete");
    deleteAndLogInAgain();
    picture("PlayerDelete_Notice");
    // Neither the back key nor another run of the popup sequence may close the notice or stack a
    // second one, so exactly one popup remains.
    press(Key::Back);
    lobby()->openPopupWithSequence();
    EXPECT_THAT(popups().getPopupStack(), SizeIs(1));

    tapAndSettle("Revoke Request");
    picture("PlayerRevoke");
    tapAndSettle("Okay");
    EXPECT_EQ(popups().getTopPopup(), nullptr);
    EXPECT_FALSE(game().getBoolForKey("isPendingDeletion"));
    launch();
    waitForLobby();
    EXPECT_EQ(popups().getTopPopup(), nullptr);
}

TEST_F(PlayerDeleteTest, AFailedRequestKeepsThePlayerAndASlowOneCannotBeBackedOutOf) {
    arriveInLobby();
    askForDeletion();
    service.fault("/user", {{"status", 500}});
    tapAndSettle("btn_red");
    EXPECT_THAT(host.toasts, ElementsAre(translated("Something went wrong!")));
    EXPECT_TRUE(sees("Account Deletion"));

    // The back key is pressed during the second in which the request is unanswered, and the
    // journey still ends at the login screen.
    service.fault("/user", {{"delay", 1000}});
    tap("btn_red");
    press(Key::Back);
    waitForLoginScreen();
}

TEST_F(PlayerDeleteTest, AfterTheTermThereIsNothingToRevoke) {
    arriveInLobby();
    askForDeletion();
    deleteAndLogInAgain();
    // The notice is already open when the term runs out, so the tap asks for an account that is
    // gone and leads back to the login screen.
    jump(kTermSeconds);
    tap("Revoke Request");
    waitForLoginScreen();
    EXPECT_THAT(host.toasts, ElementsAre(translated("Account had been deleted")));
}

}  // namespace
}  // namespace Tarlow
