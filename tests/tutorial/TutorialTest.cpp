/*
 * Walks through the tutorial as a new player and as a replay, checking its texts, its layout on
 * several screens and what it records. Most tests launch online, start the game scene and follow
 * the script with the helpers of TutorialRoad. Starting with true is a replay and must leave no
 * trace, while false is the real first run. Screen shapes are set before the launch, so that the
 * layout is built for them.
 */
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
    // Markup in a name must show as plain characters, and a guest's made-up name gives way to
    // Guest. The last name has 21 characters and is cut to its first 14 with three dots, while the
    // first, with 20, stays whole.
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
        // The space before and the comma after are part of the match, so a name with anything left
        // over at either end fails.
        EXPECT_THAT(find<RichText>()->getPlainText(), HasSubstr(shown));
        popups().dismiss();
    }
}

TEST_F(TutorialTest, TokensBecomeSignsAndATextWithItsOwnFontIsLeftAlone) {
    launchEmpty();
    // One token stands for one occurrence: the second SPADE stays a word, and the heart token,
    // which finds nothing, changes nothing.
    EXPECT_EQ(lesson("SPADE SPADE", 30, {kSpadeToken, kHeartToken}),
              "<font face='fonts/Baloo-Regular.ttf' size='30'>" + std::string(kSpadeToken.fragment) + " SPADE</font>");
    EXPECT_EQ(lesson("<font>as is</font>", 30), "<font>as is</font>");
}

/// The coloured ranks and words bring a space of their own.
TEST_F(TutorialTest, TheCardOrderReadsWithSingleSpacesInBothLanguages) {
    launchOnline();
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        // The language is chosen before the start, so the script's texts are made in it.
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
        // Back to the lobby, so that the second language begins with a fresh tutorial.
        tap("quit");
        waitFor<MainLobby>();
    }
}

/// The cards that may be played stand out from the hand, but not over the cards of the trick, where the screen is
/// short too.
TEST_F(TutorialTest, TheRaisedCardsLeaveTheTrickReadableOnEveryShape) {
    const std::vector<int> trick{25, 15, 18};
    // Shapes of 16:9, 20:9 and 4:3.
    for (const Size frame : {Size{1280, 720}, Size{1600, 720}, Size{1200, 900}}) {
        SCOPED_TRACE(frame.width);
        screen.frame = frame;
        launchOnline();
        NewFTUEGamePlay::start(true);
        waitForOffer(13);
        // Heights grow upwards. Each value starts at the far end of its range, so the first card
        // measured replaces it.
        float trickBottom = visibleSize().height;
        float highestInHand = 0;
        float lowestInHand = visibleSize().height;
        for (const Card* card : findAll<Card>()) {
            const Rect bounds = card->getWorldBounds();
            if (std::ranges::find(trick, card->getCardId()) != trick.end()) {
                trickBottom = std::min(trickBottom, bounds.bottom());
            } else {
                highestInHand = std::max(highestInHand, bounds.top());
                lowestInHand = std::min(lowestInHand, bounds.top());
            }
        }
        // The top of the most raised card may at most touch the bottom of the lowest card in the
        // trick.
        EXPECT_LE(highestInHand, trickBottom);
        // Nor does the hand sink so far that the ranks in its corners go under the edge.
        EXPECT_GE(lowestInHand, kCardSize.height / 3);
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
    // Checked after both runs, so neither playing to the end nor skipping may have told the
    // service anything.
    EXPECT_THAT(service.heard("/user/update-tutorial-flag"), IsEmpty());
    EXPECT_THAT(loggedValues("new_ftue_events"), IsEmpty());
}

// Adds a screen shape as a parameter to the tutorial's helpers, so the test below runs once for
// each shape.
class TutorialShapesTest : public TutorialTest, public testing::WithParamInterface<support::ScreenShape> {};

TEST_P(TutorialShapesTest, TheRoomFillsTheScreenUnderTheTableAndItsPopups) {
    shapeScreen(GetParam());
    launchOnline({{"tutorialFlag", 0}});
    NewFTUEGamePlay::start(false);
    waitForOffer(13);
    EXPECT_THAT(support::bareAreas(support::drawScene()), IsEmpty()) << "at the table";
    tap("btn_skip");
    // Gives the question time to open before the scene is drawn again.
    wait(0.5f);
    EXPECT_THAT(support::bareAreas(support::drawScene()), IsEmpty()) << "under the question to skip";
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialShapesTest, testing::ValuesIn(support::kOtherShapes), support::nameOfShape);

TEST_F(TutorialTest, TheScriptRunsOnUnderTheSkipQuestionAndOnlyTheOfferedCardMovesIt) {
    launchOnline({{"tutorialFlag", 0}});
    NewFTUEGamePlay::start(false);
    tap("btn_skip");
    waitForOffer(13);
    // Thrown while the question is still open, so it must not count: further down the card is
    // still on offer and no Next has appeared.
    throwOfferedCard();
    tap("No, Thanks");
    press(Key::Back);

    // 110 further left than throwOfferedCard takes hold, so the same pull lands on another card of
    // the hand.
    const Vec2 neighbour = offeredCard()->getPosition() + Vec2{-170, 100};
    drag(neighbour, neighbour + Vec2{0, 200});
    EXPECT_FALSE(sees("Next"));
    // Read once, so both taps hit the same spot even if the first one moves the card. Tapping must
    // play the card as a drag does.
    const Vec2 offered = offeredCard()->getPosition();
    tapAt(offered);
    tapAt(offered);
    EXPECT_TRUE(sees("Next"));
    EXPECT_EQ(host.logged("pop_up_click", "FTUESkipPopup"), 0);

    tap("quit");
    waitFor("Yes, please");
    // Asking to quit decides nothing until it is answered.
    EXPECT_EQ(storedFlag(), TUTORIAL_FLAG_UNDECIDED);
}

TEST_F(TutorialTest, WithoutAConnectionItRunsUnderTheNoticeAndRecordsNothing) {
    launchOnline({{"tutorialFlag", 0}});
    sockets().disconnectSocket();
    NewFTUEGamePlay::start(false);
    waitFor("No Connection");
    // The script must reach its first offer while the notice is still up.
    waitForOffer(13);
    popups().dismiss();

    playToTheEnd();
    tap("Play Now");
    waitFor<MainLobby>();
    // Even a tutorial played to its end stays undecided, both in the client and at the service.
    EXPECT_EQ(tutorialFlag(), TUTORIAL_FLAG_UNDECIDED);
    EXPECT_EQ(storedFlag(), TUTORIAL_FLAG_UNDECIDED);
}

TEST_F(TutorialTest, AConnectionLostOnTheWayInIsReportedOnce) {
    launchOnline({{"tutorialFlag", 0}});
    NewFTUEGamePlay::start(false);
    service.cut();
    waitFor("No Connection");
    // Leaves time for a second notice to turn up before they are counted.
    wait(2);
    EXPECT_EQ(openPopups(POPUP_ID_NO_INTERNET), 1);
}

}  // namespace
}  // namespace Tarlow
