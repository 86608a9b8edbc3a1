/*
 * Checks the shared look of the screens: buttons, toasts, the cut-out over the counters, flying
 * coins and counting labels. The tests create the parts through the game or the screen helpers,
 * let time pass with wait, and look at texts, positions, sounds and the number of living nodes.
 * That number has to return to its start, or a finished effect has left something behind.
 */
#include "core/screen/Coins.h"
#include "core/screen/Screen.h"
#include "engine/scene/ClipNode.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class LookTest : public support::GameTest {
protected:
    void SetUp() override { launchEmpty(); }

    static Node* scene() { return scenes().getCurrentScene(); }

    // The holes are the children of the clip's stencil; their x positions, in child order, tell
    // which counters are uncovered.
    static std::vector<float> holesOf(const ClipNode* clip) {
        std::vector<float> xs;
        for (const Node* hole : clip->getStencil()->getChildren()) xs.push_back(hole->getPosition().x);
        return xs;
    }
};

TEST_F(LookTest, ButtonsSoundAndCallBackOnlyWhenTheyHaveAHandler) {
    const Vec2 centre = visibleCentre() + Vec2{0, 170};
    constexpr Size kButton{300, 100};
    int taps = 0;
    const auto count = [&taps](ZLayer::ZButton*) { ++taps; };
    scene()->addChild(game().createPopupBG(centre - Vec2{0, 20}, {900, 440}, true));
    // On the plaque that sits on the panel's top edge, as every popup has it.
    const Vec2 title = centre + Vec2{0, 196};
    Sprite* plaque = sprite("Common/header.png");
    plaque->setPosition(title);
    scene()->addChild(plaque);
    scene()->addChild(game().createPopupHeader("SETTINGS", title, 55));
    scene()->addChild(game().createZButtonGreen("Green", centre + Vec2{-180, 30}, kButton, count, 40));
    scene()->addChild(game().createZButtonRed("Red", centre + Vec2{180, 30}, kButton, count, 40));
    scene()->addChild(game().createZButtonYellow("Yellow", centre + Vec2{-180, -120}, kButton, count, 40));
    // Without a handler the button stays silent when tapped.
    scene()->addChild(game().createZButtonGrey("Grey", centre + Vec2{180, -120}, kButton, nullptr, 40));

    tap("Grey");
    EXPECT_THAT(sounds.played, IsEmpty());
    tap("Green");
    // Only the sound is switched off: Red still calls back, so there are two taps but one sound.
    game().setSFXEnabled(false);
    tap("Red");
    EXPECT_EQ(taps, 2);
    EXPECT_THAT(sounds.played, ElementsAre(ZLayer::kTapSound));

    game().createToastMsg("The panel, the header, the buttons and a toast");
    wait(0.5f);
    picture("SharedLook");
}

TEST_F(LookTest, AToastReplacesTheOneBeforeAndGoesByItself) {
    const int nodesBefore = Node::liveCount();
    game().createToastMsg("First");
    wait(1);
    EXPECT_TRUE(sees("First"));
    game().createToastMsg("Second");
    // The first toast has to be gone by now and the second still there. After 0.6 more, 2.8
    // seconds into its life, the second must have removed itself.
    wait(2.2f);
    EXPECT_THAT(shownTexts(), ElementsAre("Second"));
    wait(0.6f);
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST_F(LookTest, TheCutOutLeavesHolesOverTheCountersAskedFor) {
    game().setIntegerForKey("hudCoinX", 700);
    game().setIntegerForKey("hudCashX", 1100);
    // The holes lie at different distances from the stored positions: 700 gives 725, but 1100
    // gives 1225.
    EXPECT_THAT(holesOf(game().createHudCutOut(true, true, true, {600, 1}, {})), ElementsAre(725, 1225));
    EXPECT_THAT(holesOf(game().createHudCutOut(false, true, false)), ElementsAre(1225));
    // With no counter asked for there is still one hole, at a place that follows neither stored
    // position.
    EXPECT_THAT(holesOf(game().createHudCutOut(false, false, false)), ElementsAre(825));
    // A missing cut-out has to be accepted without a crash.
    game().updateHudCutOut(nullptr, true);
}

TEST_F(LookTest, CoinsLandOneAfterTheOtherAndLeaveNothingBehind) {
    const int nodesBefore = Node::liveCount();
    int arrivals = 0;
    flyCoins({.from = visibleCentre(), .to = {100, 100}, .count = 30, .onArrival = [&arrivals] { ++arrivals; }});
    // No coin may land before this moment, and all 30 must have landed 0.85 seconds later.
    wait(1.05f);
    EXPECT_EQ(arrivals, 0);
    wait(0.85f);
    EXPECT_EQ(arrivals, 30);
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST_F(LookTest, ACounterEndsExactlyOnItsTotalAndJumpsWhenThatIsLower) {
    Label* counter = addTo(scene(), label("", {}), visibleCentre());
    // A float near two thousand million can only step by 128, so the count has to finish on the
    // total itself and not on an interpolated value.
    countUp(counter, 2'000'000'000, 2'000'000'003, [](int amount) { return std::to_string(amount); });
    wait(1.3f);
    EXPECT_EQ(counter->getText(), "2000000003");
    EXPECT_FALSE(counter->hasRunningActions());

    countUp(counter, 0, 40'000);
    // Part of the way up; without a formatter of its own the counter shows shortened amounts.
    wait(0.62f);
    EXPECT_EQ(counter->getText(), "19K");
    // Starts while the count to 40,000 still runs. The lower total shows at once, and the old
    // count must not write over it.
    countUp(counter, 500, 100);
    wait(0.05f);
    EXPECT_EQ(counter->getText(), "100");
}

}  // namespace
}  // namespace Tarlow
