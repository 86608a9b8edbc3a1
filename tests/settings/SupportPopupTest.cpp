/*
 * Plays the support form and the rating popup through the running game, checking both what the
 * player sees and what the service or host has recorded. The form is reached from the settings,
 * directly, from the menu at a table and through a low rating. Two of the test names stand for the
 * same SettingsRoad fixture, while the table case needs an OnlineTable. fillIn enters a letter
 * that passes the form's rules, so a case can go straight to sending.
 */
#include "settings/RateUsPopup.h"
#include "settings/SettingsRoad.h"
#include "settings/SupportPopup.h"
#include "social/ExitPopup.h"
#include "support/OnlineTable.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Takes the code to type from the label on the screen. The cast to a reference throws when the
// node is no Label, so a changed node fails the test instead of yielding a wrong code.
std::string captchaOn(const support::Driver& driver) {
    return dynamic_cast<Label&>(*driver.find("captchaDisplay")).getText();
}

void fillIn(support::Driver& driver) {
    driver.typeInto("email", "asha@example.com");
    driver.typeInto("msg", "The table froze in the third trick.");
    driver.typeInto("captchaEnter", captchaOn(driver));
    driver.tap("dropMenu");
    driver.tap("Connection problem");
}

using SupportPopupTest = SettingsRoad;

TEST_F(SupportPopupTest, RefusesBadInputOneRuleAtATimeAndThenReachesTheService) {
    // The warning must be gone after 2.1 seconds; a leftover would otherwise still be on screen
    // when the next rule is checked.
    const auto expectWarning = [this](const std::string& warning) {
        tap("Send");
        EXPECT_TRUE(sees(warning)) << warning;
        picture("SupportPopup_Warning");
        wait(2.1f);
        EXPECT_FALSE(sees(warning));
    };
    arriveInLobby();
    openSettings();
    tapAndSettle("Contact");
    picture("SupportPopup");

    expectWarning("Please enter a valid Email ID");
    typeInto("email", "asha@example.com");
    typeInto("msg", "1234567890");
    expectWarning("Please type at least 10 words");
    // Length goes by bytes: nine digits and the two bytes of é make 11, while the ten plain digits
    // before were refused.
    typeInto("msg", "123456789é");
    EXPECT_TRUE(sees("11 / 250"));
    // Dropping the first character gives a code that is wrong but not missing.
    typeInto("captchaEnter", captchaOn(*this).substr(1));
    expectWarning("Please enter the Captcha correctly");
    typeInto("captchaEnter", captchaOn(*this));
    expectWarning("Please choose an issue");
    EXPECT_THAT(service.heard("/user/support"), IsEmpty());

    // The open topic list closes on a second tap on its button and on a tap on the field beside
    // it, in both cases without a choice.
    for (const char* closer : {"dropMenu", "msg"}) {
        tap("dropMenu");
        picture("SupportPopup_Topics");
        tap(closer);
        EXPECT_FALSE(sees("Purchase problem")) << closer;
    }
    tap("dropMenu");
    tap("Purchase problem");
    // The blanks around the name are there to be trimmed; the service must receive "Asha".
    typeInto("name", " Asha ");
    tapAndSettle("Send");

    EXPECT_TRUE(sees("Message sent successfully"));
    EXPECT_EQ(popups().getTopPopup()->getPopupId(), POPUP_ID_SETTINGS);
    const Value letter = service.command({{"do", "supportRequests"}}).asVector().at(0);
    EXPECT_EQ(letter["topic"], "Purchase problem");
    EXPECT_EQ(letter["name"], "Asha");
    EXPECT_EQ(letter["message"], "123456789é");
}

TEST_F(SupportPopupTest, ALateAnswerClosesTheFormAndNotWhatHasComeOnTop) {
    launchOnline();
    open<SupportPopup>(false);
    fillIn(*this);
    // The answer is held back for 1000 ms, so it arrives while the popup opened next lies over the
    // form. The 1.5 second wait then passes that moment.
    service.fault("/user/support", {{"delay", 1000}});
    tap("Send");
    const ZLayer::ZPopup* later = open<ExitPopup>(false, "", GAME_MODE_COMPUTER);
    wait(1.5f);
    EXPECT_THAT(popups().getPopupStack(), SizeIs(1));
    EXPECT_TRUE(popups().isOpen(later));
    EXPECT_FALSE(isLoaderShown());
}

using SupportAtTheTableTest = support::OnlineTable;

TEST_F(SupportAtTheTableTest, TheMenusFormReachesTheServiceAndClosesTheMenu) {
    launchOnline({{"coins", 5000}});
    sitDown();
    playUntilUsersTurn();
    tap("btnMenu");
    wait(0.7f);
    tap("Report Problem");
    wait(0.3f);
    fillIn(*this);
    picture("SupportPopup_InGameMenu");
    tap("Send");
    wait(0.3f);
    EXPECT_THAT(service.command({{"do", "supportRequests"}}).asVector(), SizeIs(1));
    EXPECT_EQ(popups().getPopupWithId(POPUP_ID_GAME_MENU), nullptr);
}

using RateUsPopupTest = SettingsRoad;

TEST_F(RateUsPopupTest, LowRatingsOpenTheSupportFormAndHighOnesTheStorePage) {
    arriveInLobby();
    openSettings();
    tapAndSettle("btn_rateus");
    // No star is chosen yet, so submitting must leave the popup open. The later taps need it,
    // hence the ASSERT.
    tapAt(find("submit")->getPosition());
    ASSERT_TRUE(sees("RATE US"));
    // The later star replaces the earlier one: 3 counts, not 5, and leads to the form. Further
    // down, 4 is enough for the store page.
    tap("Star_Base5");
    tap("Star_Base3");
    wait(0.2f);
    picture("RateUsPopup");
    tapAndSettle("Submit");
    EXPECT_TRUE(sees("CONTACT US"));
    EXPECT_THAT(host.storePages, IsEmpty());
    press(Key::Back);

    tapAndSettle("btn_rateus");
    tap("Star_Base4");
    tapAndSettle("Submit");
    EXPECT_THAT(host.storePages, ElementsAre(""));
    EXPECT_EQ(popups().getTopPopup()->getPopupId(), POPUP_ID_SETTINGS);
    EXPECT_THAT(service.heard("/user/task/counter"), SizeIs(2));
}

TEST_F(RateUsPopupTest, TheLobbyAsksAWinnerOnce) {
    arriveInLobby();
    // The wins are stored before the launch, since it is the next arrival in the lobby that asks.
    // "Later" settles it, so the launch after that must not ask again.
    game().setIntegerForKey("totalWinCounter", 2);
    launch();
    waitForLobby();
    tapAndSettle("Later");
    EXPECT_EQ(find<RateUsPopup>(), nullptr);
    launch();
    waitForLobby();
    EXPECT_EQ(find<RateUsPopup>(), nullptr);
}

}  // namespace
}  // namespace Tarlow
