/*
 * Drives a 400 by 400 list with simulated touches and wheel turns, then checks its offset, the
 * clicks its buttons report and how often it says a scroll has ended. SetUp fills the list and
 * addRows can lengthen it later. The offset is 0 at the top and grows as the finger moves up or
 * the wheel turns negative. Twenty rows of 90 with gaps of 10 make 1990, so the offset can rest
 * between 0 and 1590.
 */
#include "engine/input/InputDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "support/Drawing.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A list from (100, 200) to (500, 600), with 20 rows of buttons, 100 apart.
class ScrollViewTest : public support::EngineTest {
protected:
    void SetUp() override {
        start();
        list = addToScene(make<ListView>(Size{400, 400}, 10), {100, 200});
        list->setBounces(true);
        list->setOnScrollEnded([this] { ++endings; });
        addRows(20);
    }

    // The row count names each button and fixes the number its click reports, both read before
    // addRow raises it. A second call therefore carries on from the first: after 20 rows the next
    // is "row 20".
    void addRows(int count) {
        const SpriteFrame face = support::plainFrame(4, 4);
        for (int i = 0; i < count; ++i) {
            auto* button = make<Button>(face, face, face);
            button->setContentSize({300, 90});
            button->setName("row " + std::to_string(list->rowCount()));
            button->setOnClick([this, row = list->rowCount()] { clicked.push_back(row); });
            list->addRow(button, {400, 90});
        }
    }

    static constexpr Vec2 kTopRow{300, 555};
    // Middle of row 3 at offset 0, whose top is 600 - 3 * 100 = 300.
    static constexpr Vec2 kLowRow{300, 255};
    ListView* list = nullptr;
    std::vector<int> clicked;
    int endings = 0;
};

TEST_F(ScrollViewTest, ContentHangsFromTheTopOfAnAreaNoSmallerThanTheView) {
    EXPECT_EQ(list->getInnerSize(), Size(400, 1990));
    EXPECT_EQ(find("row 0")->getWorldBounds().top(), 600);
    list->scrollToEnd();
    list->removeAllChildren();
    addRows(1);
    EXPECT_EQ(list->getInnerSize(), Size(400, 400));
    EXPECT_EQ(find("row 0")->getWorldBounds().top(), 600);
}

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndCancelsTheClickButAShakyTapClicks) {
    drag(kTopRow, kTopRow + Vec2{0, 8});
    EXPECT_EQ(list->getOffset(), 0);
    // About 15 of the 40 goes by before the content follows. Only the earlier tap on row 0 clicks.
    drag(kLowRow, kLowRow + Vec2{0, 40}, 1);
    EXPECT_NEAR(list->getOffset(), 25, 3);
    EXPECT_THAT(clicked, ElementsAre(0));
}

TEST_F(ScrollViewTest, RowsOutsideTheViewTakeNoTouchesUntilScrolledTo) {
    // Row 4 spans 110 to 200 here, just below the view, so this tap must hit nothing.
    tapAt({300, 155});
    EXPECT_FALSE(sees("row 17"));
    tap(scrollTo("row 17"));
    EXPECT_THAT(clicked, ElementsAre(17));
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndReportsItsEndOnce) {
    drag(kLowRow, kTopRow);
    const float released = list->getOffset();
    EXPECT_EQ(endings, 0);
    wait(3);
    EXPECT_GT(list->getOffset(), released + 200);
    EXPECT_EQ(endings, 1);
}

TEST_F(ScrollViewTest, ATouchCatchesAFlingWithoutClickingAndAHeldDragDoesNotGlide) {
    drag(kLowRow, kTopRow);
    // Lands while the list still glides. Holding still for half a second then takes the speed out
    // of the second drag.
    input().beginTouch(kLowRow);
    input().moveTouch(kTopRow);
    const float held = list->getOffset();
    wait(0.5f);
    input().endTouch(kTopRow);
    wait(1);
    EXPECT_NEAR(list->getOffset(), held, 1);
    EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(ScrollViewTest, ItPassesItsEndsOnlyWhenItBouncesAndSpringsBack) {
    drag(kTopRow, kLowRow);
    EXPECT_LT(list->getOffset(), -50);
    wait(1);
    EXPECT_EQ(list->getOffset(), 0);
    list->setBounces(false);
    drag(kTopRow, kLowRow);
    EXPECT_EQ(list->getOffset(), 0);
}

TEST_F(ScrollViewTest, TheWheelAddsUpReportsItsEndAndStopsAtWhatCoversTheView) {
    turnWheel(kTopRow, -1);
    turnWheel(kTopRow, -2);
    turnWheel({900, 900}, -5);
    wait(1);
    EXPECT_EQ(list->getOffset(), 3 * ScrollView::kWheelStep);
    EXPECT_EQ(endings, 1);

    addToScene(make<Node>())->addListener(touchBlocker());
    turnWheel(kTopRow, -1);
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(ScrollViewTest, JumpsAreSilentAndANewPageLeavesTheViewWhereItIs) {
    list->scrollToPercent(50);
    EXPECT_EQ(list->getOffset(), 795);
    list->jumpToRow(9);
    addRows(5);
    // Row 9 ends 9 * 100 + 90 = 990 down the content, so an offset of 590 puts that on the view's
    // lower edge. Five more rows lengthen the content but must not move it.
    EXPECT_EQ(find("row 9")->getWorldBounds().bottom(), 200);
    EXPECT_EQ(endings, 0);
    list->scrollToStart(0.5f);
    wait(0.6f);
    EXPECT_EQ(list->getOffset(), 0);
    EXPECT_EQ(endings, 1);
}

TEST_F(ScrollViewTest, ItsButtonsWorkWhileItCannotScrollButNotWhileItIsDisabled) {
    list->setScrollable(false);
    drag(kLowRow, kTopRow);
    turnWheel(kTopRow, -1);
    // The one tap that clicks: each drag ends on another row than it began on, and the later tap
    // meets a disabled list.
    tapAt(kTopRow);
    list->setScrollable(true);
    list->setEnabled(false);
    drag(kLowRow, kTopRow);
    tapAt(kLowRow);
    EXPECT_EQ(list->getOffset(), 0);
    EXPECT_THAT(clicked, ElementsAre(0));
}

TEST_F(ScrollViewTest, ADragEndsWhenTheRowItBeganOnGoes) {
    input().beginTouch(kLowRow);
    input().moveTouch(kTopRow);
    list->removeAllChildren();
    input().endTouch(kTopRow);
    wait(3);
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(ScrollViewTest, AHorizontalViewFollowsSidewaysDragsAndTheWheel) {
    auto* strip = addToScene(make<ScrollView>(Size{400, 100}, ScrollView::Direction::Horizontal), {1000, 200});
    strip->setInnerWidth(800);
    auto* tile = make<Node>();
    strip->addChild(tile);
    drag({1300, 250}, {1300, 400});
    EXPECT_EQ(strip->getOffset(), 0);
    // The finger travels 600, but there is only 800 - 400 = 400 to scroll, so the tile stops at
    // 1000 - 400 = 600.
    drag({1300, 250}, {700, 250});
    EXPECT_EQ(tile->toWorld({}), Vec2(600, 200));
    turnWheel({1300, 250}, 1);
    wait(1);
    EXPECT_EQ(strip->getOffset(), 400 - ScrollView::kWheelStep);
}

}  // namespace
}  // namespace engine
