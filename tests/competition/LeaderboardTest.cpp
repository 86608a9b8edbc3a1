/*
 * Checks the daily and weekly leaderboards, from paging and the countdown to the history and the
 * prize at the end of a day. Time is moved with the test's clock to just before the reset, and the
 * board is then left open to pass it. The requests recorded at the service show which pages were
 * asked for, and the balances show that a prize is paid once.
 */
#include <gmock/gmock.h>

#include "CompetitionTest.h"
#include "engine/Engine.h"
#include "engine/ui/ListView.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;

class LeaderboardTest : public CompetitionTest {
protected:
    void SetUp() override { arriveInLobby({{"name", "Asha"}, {"coins", 5000}, {"cash", 12}}); }

    int rowCount() { return find<ListView>()->rowCount(); }

    /// Its caption lies over it, and has the same name.
    void openSecondTab() {
        tap(support::firstOf(
            findAll<ZLayer::ZButton>(), [](Node* button) { return button->getName() == "tab2"; }, "tab2"));
        wait(0.5f);
    }

    /// Of today's board.
    int secondsToReset() {
        constexpr int kDay = 24 * 3600;
        // A day ends at a multiple of 86400 seconds on the clock. The result runs from 1 to 86400,
        // the latter exactly at the reset.
        return kDay - static_cast<int>(clock.nowMillis() / 1000 % kDay);
    }

    std::string countdown() { return static_cast<Label*>(find("refreshTime"))->getText(); }

    /// Tops the day's board, and watches it end.
    void winTheDay() {
        // The win has to come before the jump across the reset, or it would count for the next
        // day. The board opens with under three seconds left, so the six seconds of waiting carry
        // it over.
        service.command({{"do", "winOnLeaderboards"}, {"coins", 90000}});
        jump(secondsToReset() - 3);
        enter("leaderboard");
        ASSERT_TRUE(sees("90K"));
        wait(6);
    }
};

TEST_F(LeaderboardTest, BothBoardsPageThroughAHundredRows) {
    service.command({{"do", "winOnLeaderboards"}, {"coins", 3250}});
    enter("leaderboard");
    picture("Leaderboard");
    EXPECT_TRUE(sees("Asha"));
    EXPECT_EQ(rowCount(), 20);

    const Vec2 middle = find<ListView>()->getPosition();
    const std::function<void()> ways[] = {[&] {
                                              drag(middle - Vec2{0, 200}, middle + Vec2{0, 200}, 0.05f);
                                          },
                                          [&] { turnWheel(middle, -40); }};
    // The first round scrolls the daily board by dragging and the second the weekly one with the
    // wheel, because each ends by opening the second tab.
    for (const auto& scrollDown : ways) {
        // The limit of 20 tries keeps a board that stops loading from hanging the test.
        for (int i = 0; i < 20 && rowCount() < 100; ++i) {
            scrollDown();
            wait(2);
        }
        // The end of the last page asks for no more.
        for (int i = 0; i < 3; ++i) {
            scrollDown();
            wait(1);
        }
        picture("Leaderboard_end");
        EXPECT_EQ(rowCount(), 100);
        openSecondTab();
        EXPECT_EQ(rowCount(), 20);
    }
    picture("Leaderboard_weekly");

    std::vector<int> asked;
    for (const Value& body : service.heard("/leaderboard/get"))
        asked.push_back(body["type"].asInt() * 10 + body["pageNumber"].asInt());
    // Tens give the board and units the page: five pages of 20 rows for each. The last 20 is the
    // weekly board starting again at page 0 when its tab is tapped once more.
    EXPECT_THAT(asked, ElementsAre(10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 20));
}

TEST_F(LeaderboardTest, TheCountdownKeepsTimeInTheBackground) {
    // 630 seconds are 10:30. Fifty of them pass in the background, which leaves a little under
    // 9:40, so the countdown must follow the clock and not the frames drawn.
    jump(secondsToReset() - 630);
    enter("leaderboard");
    EXPECT_THAT(countdown(), testing::StartsWith("reset in 00h:10m:"));
    runningEngine().setInBackground(true);
    clock.advance(50);
    runningEngine().setInBackground(false);
    EXPECT_THAT(countdown(), testing::StartsWith("reset in 00h:09m:3"));
}

TEST_F(LeaderboardTest, APageOfTheOldBoardIsNotAddedToTheNewOne) {
    service.command({{"do", "winOnLeaderboards"}, {"coins", 3250}});
    jump(secondsToReset() - 3);
    enter("leaderboard");
    ASSERT_EQ(rowCount(), 20);
    const ValueMap oldRow{{"name", "Yesterday"}, {"rank", 21}, {"score", 10}};
    // The answer to page 1 is held back until after the reset. By then page 0 of the new board has
    // been loaded, and the late row must be dropped instead of becoming row 21.
    service.fault("/leaderboard/get", {{"delay", 6000},
                                       {"status", 200},
                                       {"body", ValueMap{{"data", ValueMap{{"highScores", ValueVector{oldRow}}}}}}});
    turnWheel(find<ListView>()->getPosition(), -40);
    wait(10);
    std::vector<int> asked;
    for (const Value& body : service.heard("/leaderboard/get")) asked.push_back(body["pageNumber"].asInt());
    EXPECT_THAT(asked, ElementsAre(0, 1, 0));
    EXPECT_EQ(rowCount(), 20);
    EXPECT_FALSE(std::ranges::any_of(findAll<Label>(), [](Label* text) { return text->getText() == "Yesterday"; }));
    // Some seven seconds of the new day are gone, so the countdown has started over.
    EXPECT_THAT(countdown(), testing::StartsWith("reset in 23h:59m:5"));
}

TEST_F(LeaderboardTest, AFailedRequestLeavesThePopupUsable) {
    host.makeReady(AD_TYPE_MENU_BANNER);
    service.fault("/leaderboard/get", {{"status", 500}});
    enter("leaderboard");
    // After a failed request the board stays empty, but the prizes can still be opened and both
    // popups closed.
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(sees("-"));

    enter("Prizes");
    picture("LeaderboardPrize_empty");
    EXPECT_TRUE(sees("msg") && host.visibleBanners.empty());
    press(Key::Back);
    // The banner shown with the board gives way to the prizes and returns when they close.
    EXPECT_THAT(host.visibleBanners, ElementsAre(AD_TYPE_MENU_BANNER));
    press(Key::Back);
    EXPECT_EQ(topPopupId(), POPUP_ID_NONE);
    EXPECT_TRUE(host.visibleBanners.empty());
}

TEST_F(LeaderboardTest, ADayEndsInHistoryAndInAPrize) {
    winTheDay();
    EXPECT_FALSE(sees("90K"));
    enter("Leader_Board_History");
    picture("LeaderboardHistory");
    EXPECT_TRUE(sees("date") && sees("90K"));
    press(Key::Back);

    enter("Prizes");
    picture("LeaderboardPrize");
    enter("Claim");
    wait(1);
    picture("LeaderboardPrizeClaimedOverlay");
    press(Key::Back);
    // The back key must not dismiss the overlay, whose Collect button is still needed.
    EXPECT_TRUE(sees("Daily Leaderboard"));
    tap("Collect");
    wait(3.5f);
    // Collecting closes the prize popup as well and leads back to the board.
    EXPECT_EQ(topPopupId(), POPUP_ID_LEADERBOARD);
    // The prize is 25 cash on top of 12.
    expectBalances(5000, 37);
    EXPECT_EQ(host.logged("earn_virtual_currency", "cash_leaderboard_daily_1"), 1);

    enter("Prizes");
    EXPECT_FALSE(sees("Claim"));
    openSecondTab();
    picture("LeaderboardPrize_claimed");
    // A claimed prize moves to the second tab.
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(LeaderboardTest, APrizeCountsOnceHoweverLateItComesAndHoweverThePlayerLeaves) {
    winTheDay();
    enter("Prizes");
    service.fault("/leaderboard/claimPrize", {{"delay", 1000}});
    tap("Claim");
    // The answer is still on its way when the back key is pressed, and the prize must be offered
    // all the same.
    press(Key::Back);
    waitFor("Collect");
    // This profile includes the prize.
    changeAccount({});
    tap("Collect");
    service.cut();
    tap("Home");
    // 12 + 25 = 37. Adding the prize again to the profile that already holds it would give 62.
    EXPECT_EQ(game().playerVO->getIntValueFor(PlayerDetailVO::kCash), 37);
}

}  // namespace
}  // namespace Tarlow
