/*
 * Plays through the settings popup from the lobby: switches, links, tutorial, logout and the
 * linking of accounts. After a tap a test waits briefly or for a certain screen, then reads the
 * outcome from the popup, from the recording host or from the service. Several tests put a
 * restart, a lost connection or a closed popup in between, because a setting has to end up right
 * in those cases too.
 */
#include "settings/SettingsPopup.h"
#include "settings/SettingsRoad.h"
#include "tutorial/NewFTUEGamePlay.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class SettingsPopupTest : public SettingsRoad {
protected:
    // Brightness shows whether a switch is on. A dim switch can still be tapped, which is how the
    // music is turned on again below.
    bool isOn(const std::string& name) const { return dynamic_cast<Button&>(*find(name)).isBright(); }
};

TEST_F(SettingsPopupTest, TheSwitchesSurviveARestart) {
    const std::string switches[] = {"btn_bgm", "btn_sfx", "btn_notification", "btn_chatMute"};
    arriveInLobby();
    openSettings();
    picture("SettingsPopup");
    EXPECT_FALSE(sees("Privacy Options"));
    // Without reminders at the start, the empty list after the switches are off would prove
    // nothing.
    ASSERT_THAT(host.reminders, Not(IsEmpty()));
    for (const std::string& name : switches) {
        EXPECT_TRUE(isOn(name)) << name;
        tapAndSettle(name);
        EXPECT_FALSE(isOn(name)) << name;
    }
    EXPECT_THAT(host.reminders, IsEmpty());

    launch();
    waitForLobby();
    openSettings();
    for (const std::string& name : switches) EXPECT_FALSE(isOn(name)) << name;
    // The restored switch also has to take effect: no music loops until it is tapped.
    EXPECT_THAT(sounds.looping(), IsEmpty());
    tapAndSettle("btn_bgm");
    EXPECT_THAT(sounds.looping(), ElementsAre("sounds/home_bgm.mp3"));

    // However slow the change is, the profile that brings the reminders back does not overtake it.
    service.fault("/user/settings", {{"delay", 1000}});
    tap("btn_notification");
    press(Key::Back);
    wait(2);
    EXPECT_TRUE(game().playerVO->getBoolValueFrom("settings", "notification"));
    EXPECT_THAT(host.reminders, Not(IsEmpty()));
}

TEST_F(SettingsPopupTest, ThePagesTheInvitationAndTheConsentGoToTheHost) {
    host.needsConsent = true;
    arriveInLobby();
    openSettings();
    picture("SettingsPopup_WithConsent");
    // Seven taps open five pages, listed in the order of the taps. btn_share becomes a share on
    // the host and btn_privacy a consent revocation.
    for (const char* name :
         {"btn_faq", "btn_terms", "btn_facebook", "btn_insta", "btn_twitter", "btn_share", "btn_privacy"})
        tap(name);

    const Settings::Links& links = settings.links;
    EXPECT_THAT(screen.openedUrls,
                ElementsAre(links.faq, links.privacyPolicy, links.facebook, links.instagram, links.twitter));
    EXPECT_EQ(service.heard("/user/task/counter").at(0)["type"], "like_facebook_page");
    EXPECT_THAT(host.shares.at(0).content["msg"].asString(), EndsWith(links.storePage));
    EXPECT_EQ(host.consentRevocations, 1);
}

TEST_F(SettingsPopupTest, TheTutorialReplaysAndLogoutReturnsToTheLoginScreen) {
    arriveInLobby();
    openSettings();
    tap("btn_tutorial");
    waitFor<NewFTUEGamePlay>();
    tap("btn_skip");
    tap("Yes, Please");
    waitForLobby();

    // With both flags set the logged label joins the two names. The launch after the logout shows
    // that the login is gone from storage and not just from the screen.
    game().setLoginFacebook(true);
    game().setLoginGoogle(true);
    openSettings();
    tap("Logout");
    waitForLoginScreen();
    EXPECT_EQ(host.logged("logout", "facebook_google"), 1);
    launch();
    waitForLoginScreen();
}

TEST_F(SettingsPopupTest, AnOfflineTapWaitsForTheConnectionUnlessThePopupCloses) {
    arriveInLobby();
    openSettings();
    // The tap finds no connection, so the switch keeps its state until the connection is back,
    // which takes less than the 3 s waited here.
    sockets().disconnectSocket();
    tap("btn_chatMute");
    EXPECT_TRUE(isOn("btn_chatMute"));
    wait(3);
    EXPECT_FALSE(isOn("btn_chatMute"));

    sockets().disconnectSocket();
    // Slowing the profile makes the back key arrive while the tap is still waiting. The connection
    // is restored all the same, but the change is dropped: the service has heard only the one from
    // the first tap.
    service.fault("/user/profile", {{"delay", 1000}});
    tap("btn_chatMute");
    press(Key::Back);
    wait(3);
    EXPECT_TRUE(sockets().isConnected());
    EXPECT_FALSE(isLoaderShown());
    EXPECT_THAT(service.heard("/user/settings"), SizeIs(1));
}

TEST_F(SettingsPopupTest, GoogleLinksAGuest) {
    arriveInLobby();
    openSettings();
    // A failed sign-in is logged and leaves the popup open, so the same button can be tried again.
    host.signIn = support::RecordingHost::Answer::Fail;
    tapAndSettle("loginGoogle");
    EXPECT_EQ(host.logged("login_fail", "google"), 1);

    host.signIn = support::RecordingHost::Answer::Accept;
    tapAndSettle("loginGoogle");
    tap("Got it");
    waitForNewLobby();
    EXPECT_EQ(service.account()["googleId"], "google-1");
    EXPECT_TRUE(game().isLoginGoogle() && !game().isLoginGuest());
    EXPECT_EQ(host.logged("login", "google"), 1);

    open<SettingsPopup>();
    EXPECT_FALSE(isOn("loginGoogle"));
}

TEST_F(SettingsPopupTest, AnIdentityThatAnotherAccountOwnsOffersTheSwitch) {
    // The other account owns google-1 before the guest tries to link it. Backing out of the
    // question signs out on the host again, while Continue switches to that account, whose _id
    // replaces the guest's.
    const Value other = service.createPlayer("other-phone", {{"googleId", "google-1"}, {"name", "Mira"}});
    arriveInLobby();
    openSettings();
    tapAndSettle("loginGoogle");
    EXPECT_TRUE(sees("Switch Login?"));
    press(Key::Back);
    EXPECT_EQ(host.signOuts, 1);

    tapAndSettle("loginGoogle");
    tap("Continue");
    waitForNewLobby();
    EXPECT_EQ(game().playerVO->getStrValueFor("_id"), other["_id"].asString());
}

}  // namespace
}  // namespace Tarlow
