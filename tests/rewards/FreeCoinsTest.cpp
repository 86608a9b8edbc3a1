/*
 * Climbs the ladder of free coins as a player would, by tapping its rows, and checks the balances
 * on the screen and at the test service. The first row is free and the later ones ask for a
 * rewarded video, whose answer the recording host decides. Faults at the service and jumps of the
 * clock cover failed claims, late answers and the change of day.
 */
#include "RewardsTest.h"
#include "rewards/FreeCoins.h"

namespace Tarlow {
namespace {

class FreeCoinsTest : public RewardsTest {
protected:
    using Answer = support::RecordingHost::Answer;

    /// Only one row may be open.
    void collect() {
        std::vector<Button*> buttons = findAll<Button>();
        std::erase_if(buttons, [](Button* button) { return button->getName() != "collect" || !button->isEnabled(); });
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_EQ(buttons.size(), 1u);
        tap(buttons.front());
        wait(3);
    }
};

TEST_F(FreeCoinsTest, TheLadderOpensRowByRowAndStartsAgainNextDay) {
    openFromLobby("giftBox");
    EXPECT_FALSE(sees("Resets in"));
    // These are totals after each row, from 5000 coins and 10 cash: the rows pay 250, 300 and 500
    // coins, then 2 cash, then 1000 coins with 3 cash.
    const std::pair<int, int> balances[] = {{5250, 10}, {5550, 10}, {6050, 10}, {6050, 12}, {7050, 15}};
    for (int collected = 0; const auto& [coins, cash] : balances) {
        if (collected == 2) picture("FreeCoins");
        collect();
        EXPECT_EQ(countOf("Collected"), ++collected);
        expectBalances(coins, cash);
    }
    EXPECT_EQ(host.logged("earn_virtual_currency", "coin_gift_free_1"), 1);
    EXPECT_EQ(host.logged("earn_virtual_currency", "coin_gift_adrewards_1_4"), 1);
    EXPECT_EQ(host.logged("video_rewards", "collect_vr_4"), 1);

    tap("btn_close");
    openFromLobby("giftBox");
    EXPECT_EQ(countOf("Collected"), 5);
    EXPECT_TRUE(sees("Resets in"));

    stayAway(kDay);
    wait(2);
    EXPECT_EQ(FreeCoins::current(), nullptr);
    openFromLobby("giftBox");
    picture("FreeCoins_Fresh");
    collect();
    expectBalances(7300, 15);
}

TEST_F(FreeCoinsTest, TheStoreLeadsToTheLadderAndTheWheelAmongTheStakes) {
    openFromLobby("online");
    waitFor("First Place");
    for (const char* button : {"hudAddCoin", "giftBox"}) openFromLobby(button);
    collect();
    press(Key::Back);
    expectBalances(5250);

    for (const char* button : {"hudAddCoin", "spinWheel", "Spin"}) openFromLobby(button);
    wait(11);
    press(Key::Back);
    frames();
    EXPECT_TRUE(sees("First Place"));
    // The wheel's prize is not fixed here, so the expected balance is taken from the service.
    const int coins = service.account()["coins"].asInt();
    EXPECT_GT(coins, 5250);
    expectBalances(coins);
}

TEST_F(FreeCoinsTest, AFailedClaimOrASkippedVideoLeavesTheRowOpen) {
    openFromLobby("giftBox");
    // The fault is used up by one claim: the first collect leaves 5000, and the second pays 250 on
    // the same row.
    service.fault("/free_coins/claim", {{"status", 500}});
    collect();
    expectBalances(5000);
    collect();
    host.rewardedVideo = Answer::Cancel;
    collect();
    expectBalances(5250);

    // The day ends in the middle of a video.
    host.rewardedVideo = Answer::Never;
    collect();
    stayAway(kDay);
    wait(2);
    EXPECT_EQ(FreeCoins::current(), nullptr);
    EXPECT_FALSE(isLoaderShown());
}

TEST_F(FreeCoinsTest, AClaimAnsweredAfterTheLadderClosedIsStillCounted) {
    openFromLobby("giftBox");
    collect();
    stayAway(kDay - 10);
    wait(1);
    // The delay of 8 s outlasts the day: the ladder is still open after collect and has closed
    // when the answer comes.
    service.fault("/free_coins/claim", {{"delay", 8000}});
    collect();
    ASSERT_TRUE(FreeCoins::current());
    wait(7);
    EXPECT_EQ(FreeCoins::current(), nullptr);
    EXPECT_FALSE(isLoaderShown());
    EXPECT_GT(service.account()["coins"].asInt(), 5250);
    expectBalances(service.account()["coins"].asInt(), service.account()["cash"].asInt());
}

}  // namespace
}  // namespace Tarlow
