#include "engine/text/RichText.h"
#include "lobby/MainLobby.h"
#include "support/Drawing.h"
#include "tutorial/FTUEWelcome.h"
#include "tutorial/Lessons.h"
#include "tutorial/NewFTUEGamePlay.h"
#include "tutorial/TutorialRoad.h"

namespace Tarlow {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using TutorialTest = TutorialRoad;

TEST_F(TutorialTest, TheGreetingShowsTheNameAsItIsWritten) {
    const struct {
        const char* name;
        bool isGoogle;
        const char* shown;
    } cases[] = {{"Mi<u>ra&Co_the_Great", false, " Mi<u>ra&Co_the_Great, "},
                 {"my_guest_7", false, " Guest, "},
                 {"Bartholomew Fernandes", true, " Bartholomew Fe..., "}};

    launchEmpty();
    for (const auto& [name, isGoogle, shown] : cases) {
        game().playerVO->setValueFor("name", name);
        game().setLoginGoogle(isGoogle);
        open<FTUEWelcome>();
        EXPECT_THAT(find<RichText>()->getPlainText(), HasSubstr(shown));
        popups().dismiss();
    }
}

TEST_F(TutorialTest, TokensBecomeSignsAndATextWithItsOwnFontIsLeftAlone) {
    launchEmpty();
    EXPECT_EQ(lesson("SPADE SPADE", 30, {kSpadeToken, kHeartToken}),
              "<font face='fonts/Baloo-Regular.ttf' size='30'>" + std::string(kSpadeToken.fragment) + " SPADE</font>");
    EXPECT_EQ(lesson("<font>as is</font>", 30), "<font>as is</font>");
}

/// The coloured ranks and words bring a space of their own.
TEST_F(TutorialTest, TheCardOrderReadsWithSingleSpacesInBothLanguages) {
    launchOnline();
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        game().setIntegerForKey("curLangId", language);
        NewFTUEGamePlay::start(true);
        waitForOffer(13);
        throwOfferedCard();
        next();
        for (const RichText* text : findAll<RichText>()) {
            if (text->isVisible()) {
                EXPECT_THAT(text->getPlainText(), Not(HasSubstr("  ")));
            }
        }
        tap("quit");
        waitFor<MainLobby>();
    }
}

TEST_F(TutorialTest, AReplayRecordsNothingAndEndsInTheMainLobby) {
    launchOnline();
    NewFTUEGamePlay::start(true);
    playToTheEnd();
    tap("Play Now");
    waitFor<MainLobby>();

    NewFTUEGamePlay::start(true);
    tap("btn_skip");
    tap("Yes, Please");
    waitFor<MainLobby>();
    EXPECT_THAT(service.heard("/user/update-tutorial-flag"), IsEmpty());
    EXPECT_THAT(loggedValues("new_ftue_events"), IsEmpty());
}

class TutorialShapesTest : public TutorialTest, public testing::WithParamInterface<support::ScreenShape> {};

TEST_P(TutorialShapesTest, TheRoomFillsTheScreenUnderTheTableAndItsPopups) {
    shapeScreen(GetParam());
    launchOnline({{"tutorialFlag", 0}});
    NewFTUEGamePlay::start(false);
    waitForOffer(13);
    EXPECT_THAT(support::bareAreas(support::drawScene()), IsEmpty()) << "at the table";
    tap("btn_skip");
    wait(0.5f);
    EXPECT_THAT(support::bareAreas(support::drawScene()), IsEmpty()) << "under the question to skip";
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialShapesTest, testing::ValuesIn(support::kOtherShapes), support::nameOfShape);

TEST_F(TutorialTest, TheScriptRunsOnUnderTheSkipQuestionAndOnlyTheOfferedCardMovesIt) {
    launchOnline({{"tutorialFlag", 0}});
    NewFTUEGamePlay::start(false);
    tap("btn_skip");
    waitForOffer(13);
    throwOfferedCard();
    tap("No, Thanks");
    press(Key::Back);

    const Vec2 neighbour = offeredCard()->getPosition() + Vec2{-170, 100};
    drag(neighbour, neighbour + Vec2{0, 200});
    EXPECT_FALSE(sees("Next"));
    const Vec2 offered = offeredCard()->getPosition();
    tapAt(offered);
    tapAt(offered);
    EXPECT_TRUE(sees("Next"));
    EXPECT_EQ(host.logged("pop_up_click", "FTUESkipPopup"), 0);

    tap("quit");
    waitFor("Yes, please");
    EXPECT_EQ(storedFlag(), TUTORIAL_FLAG_UNDECIDED);
}

TEST_F(TutorialTest, WithoutAConnectionItRunsUnderTheNoticeAndRecordsNothing) {
    launchOnline({{"tutorialFlag", 0}});
    sockets().disconnectSocket();
    NewFTUEGamePlay::start(false);
    waitFor("No Connection");
    waitForOffer(13);
    popups().dismiss();

    playToTheEnd();
    tap("Play Now");
    waitFor<MainLobby>();
    EXPECT_EQ(tutorialFlag(), TUTORIAL_FLAG_UNDECIDED);
    EXPECT_EQ(storedFlag(), TUTORIAL_FLAG_UNDECIDED);
}

TEST_F(TutorialTest, AConnectionLostOnTheWayInIsReportedOnce) {
    launchOnline({{"tutorialFlag", 0}});
    NewFTUEGamePlay::start(false);
    service.cut();
    waitFor("No Connection");
    wait(2);
    EXPECT_EQ(openPopups(POPUP_ID_NO_INTERNET), 1);
}

}  // namespace
}  // namespace Tarlow
