/*
 * Opens recording popups over a recording scene and checks how they stack, close, build and
 * answer. Each test starts from a scene that has already built. Closing a popup reports an id and
 * data to whatever lies directly beneath, the next popup or the scene, and the `closed` lists of
 * the probes show who heard it.
 */
#include "framework/Probes.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using probes::Popup;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class PopupsTest : public support::GameTest {
protected:
    void SetUp() override {
        launchEmpty();
        scene = goTo<probes::Scene>();
        // One frame changes the scene and one builds it, as it has no assets to load; without both
        // there is no button to tap.
        frames(2);
    }

    probes::Scene* scene = nullptr;
};

TEST_F(PopupsTest, StackDimSwallowAndReportTheirClosingDownwards) {
    const int nodesBefore = Node::liveCount();
    Popup* lower = open<Popup>(1);
    Popup* upper = open<Popup>(3);
    // The z-order follows the depth in the stack, not the id: ids 1 and 3 give 2 and 3.
    EXPECT_EQ(lower->getZOrder(), 2);
    EXPECT_EQ(upper->getZOrder(), 3);
    EXPECT_EQ(upper->getOpacity(), 204);
    tapAt(visibleCentre());
    EXPECT_EQ(scene->taps, 0);

    popups().dismiss(R"({"yes":1})");
    EXPECT_THAT(lower->closed, ElementsAre(Pair(3, R"({"yes":1})")));
    EXPECT_THAT(scene->closed, IsEmpty());
    // With this id the top popup closes. It was opened as 1, but the scene hears the id passed
    // here.
    popups().dismissThis(POPUP_ID_NONE);
    EXPECT_THAT(scene->closed, ElementsAre(Pair(POPUP_ID_NONE, "{}")));

    tap("Under");
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST_F(PopupsTest, ClosingByIdTakesTheLowestAndIgnoresWhatIsNotOpen) {
    const WeakPtr lower = open<Popup>(1);
    Popup* upper = open<Popup>(1);
    sounds.played.clear();
    popups().dismissThis(POPUP_ID_SETTINGS);
    EXPECT_THAT(sounds.played, IsEmpty());

    popups().dismissThis(1);
    frames();
    EXPECT_FALSE(lower);
    EXPECT_EQ(popups().getTopPopup(), upper);
}

TEST_F(PopupsTest, ATapOutsideClosesOnlyOneThatAskedAndATransparentOneLetsTouchesThrough) {
    Popup* popup = open<Popup>(1);
    tapAt({10, 10});
    popup->closeOnTapOutside({400, 300});
    tapAt(visibleCentre());
    EXPECT_THAT(scene->closed, IsEmpty());
    tapAt({10, 10});
    EXPECT_THAT(scene->closed, ElementsAre(Pair(1, "{}")));

    EXPECT_EQ(open<Popup>(2, true)->getOpacity(), 0);
    tap("Under");
    EXPECT_EQ(scene->taps, 1);
}

TEST_F(PopupsTest, OneClosedBeforeItShowsNeverShowsAndAKeptOneShowsAgain) {
    const ZLayer::AssetDescriptor twoSounds{.audioList1 = {ZLayer::kTapSound, ZLayer::kTapSound}};
    // The RefPtr keeps the popup alive past its dismissal, so the same object can be shown again.
    const RefPtr kept = openPopup<Popup>(1, false, twoSounds);
    popups().dismiss();
    frames(5);
    EXPECT_EQ(kept->getParent(), nullptr);

    popups().AddAndShowPopup(kept, 99);
    frames(3);
    EXPECT_EQ(kept->builds, 0);
    frames();
    EXPECT_EQ(kept->builds, 1);
    EXPECT_EQ(kept->getZOrder(), 99);
    EXPECT_THAT(sounds.preloaded, IsEmpty());
    popups().dismiss();
}

TEST_F(PopupsTest, AnAnswerForOneThatHasGoneIsDroppedAndTakesOnlyItsOwnOverlayDown) {
    Popup* popup = open<Popup>(1);
    // The amounts 1, 10 and 100 make the sum tell which answers got through: a total of 1 means
    // just the first.
    int answers = 0;
    showLoader(true);
    const auto answer = whileAlive(popup, [&answers](int amount) { answers += amount; });
    const auto notice = ifAlive(popup, &Popup::OnOrientationchange);
    answer(1);
    notice(3);
    EXPECT_EQ(popup->turns, 1);

    popups().dismiss();
    frames();
    notice(3);
    EXPECT_TRUE(isLoaderShown());
    answer(10);
    EXPECT_FALSE(isLoaderShown());

    // This overlay went up after whileAlive() was called, so a late answer must leave it alone.
    showLoader(true);
    answer(100);
    EXPECT_TRUE(isLoaderShown());
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace Tarlow
