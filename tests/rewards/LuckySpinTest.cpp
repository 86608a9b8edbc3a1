/*
 * Spins the prize wheel from the lobby and compares where it stops with what the service pays. The
 * fixture reads the winning prize from the label positions on the screen, so a wheel that pays
 * correctly but stops elsewhere fails. Further tests cover repeated spins for videos, the next
 * day's free spin, failed requests, a lost connection and a wheel configured without slots.
 */
#include "RewardsTest.h"
#include "rewards/LuckySpin.h"

namespace Tarlow {
namespace {

class LuckySpinTest : public RewardsTest {
protected:
    // Tests that look at the result wait at least this long after the tap.
    static constexpr float kSpinTime = 7.5f;

    /// The prize that stands highest on the screen.
    std::string prizeAtPointer() const {
        std::vector<Label*> prizes = findAll<Label>();
        // Only labels placed directly on the turning "circle" are prizes.
        std::erase_if(prizes, [](Label* text) { return text->getParent()->getName() != "circle"; });
        // std::ranges::max needs at least one element.
        if (prizes.empty()) {
            ADD_FAILURE() << "the wheel shows no prize";
            return "";
        }
        return std::ranges::max(prizes, {}, [](Label* text) { return text->getWorldBounds().centre().y; })->getText();
    }

    void spinWith(const std::string& button) {
        tap(button);
        wait(kSpinTime + 3);
    }
};

TEST_F(LuckySpinTest, TheWheelStopsOnThePrizeThatIsPaid) {
    openFromLobby("spinWheel");
    const ValueVector slots = game().luckySpinVO->getVO()["slots"].asVector();
    int coins = 5000;
    for (const Value& slot : slots) {
        SCOPED_TRACE(slot["slot"].asInt());
        // Granting a chosen slot fixes the outcome of the next spin, so that the wheel is tested
        // on each slot in turn. Setting the watched videos back to 0 keeps their limit from ending
        // the loop.
        service.account({{"spin", ValueMap{{"videos", 0}, {"granted", ValueMap{{"slot", slot["slot"]}}}}}});
        spinWith(sees("SpinAgain") ? "SpinAgain" : "Spin");
        EXPECT_EQ(prizeAtPointer(), GameController::getDigitInNumberFormat(slot["prizeAmount"].asInt()));
        expectBalances(coins += slot["prizeAmount"].asInt());
    }
    press(Key::Back);
    frames();
    EXPECT_EQ(LuckySpin::current(), nullptr);
    expectBalances(coins);
}

TEST_F(LuckySpinTest, AWatchedVideoSpinsAgainAndTheFreeSpinComesBackNextDay) {
    openFromLobby("spinWheel");
    picture("LuckySpin");
    EXPECT_FALSE(sees("SpinAgain") || sees("timer"));
    tap("Spin");
    wait(2.5f);
    picture("LuckySpin_Spinning");
    wait(kSpinTime - 2.5f);
    picture("LuckySpin_Won");
    EXPECT_EQ(host.logged("earn_virtual_currency", "coin_spin_wheel_1"), 1);
    EXPECT_TRUE(host.reminders.contains(REMINDER_LUCKY_SPIN));

    // Straight away, while the last spin's back button is still to come.
    tap("SpinAgain");
    wait(4);
    // The wheel is still turning, so Back must not close it; the spin goes on to its prize below.
    press(Key::Back);
    EXPECT_FALSE(sees("btn_back"));
    wait(7);
    picture("LuckySpin_Waiting");
    EXPECT_EQ(host.logged("video_rewards", "spin_again_1"), 1);
    EXPECT_EQ(host.logged("earn_virtual_currency", "coin_spin_again_1_1"), 1);

    host.rewardedVideo = support::RecordingHost::Answer::Cancel;
    spinWith("SpinAgain");
    host.readyAds.clear();
    tap("SpinAgain");
    EXPECT_THAT(host.toasts, testing::Contains("Reward Video Ad is not loaded yet."));
    // The two requests are the free spin and the first video spin; neither the cancelled video nor
    // the missing ad may ask for another.
    EXPECT_EQ(service.heard("/daily_spin/get").size(), 2u);
    EXPECT_TRUE(sees("btn_back"));

    stayAway(kDay);
    waitFor("Spin");
    wait(0.5f);
    EXPECT_FALSE(sees("SpinAgain") || sees("timer"));
    spinWith("Spin");
    EXPECT_EQ(host.logged("earn_virtual_currency", "coin_spin_wheel_1"), 2);
}

TEST_F(LuckySpinTest, AFailedSpinPaysNothingAndLeavesOnlyTheWayBack) {
    for (const char* path : {"/daily_spin/get", "/daily_spin/claim"}) {
        SCOPED_TRACE(path);
        openFromLobby("spinWheel");
        // The wheel is already open, so the failure hits the spin itself: once when the prize is
        // asked for, once when it is claimed.
        service.fault(path, {{"status", 500}});
        spinWith("Spin");
        EXPECT_FALSE(sees("Spin") || sees("SpinAgain"));
        tap("btn_back");
        expectBalances(5000);
    }
}

TEST_F(LuckySpinTest, ASpinThatLostItsConnectionIsOfferedAgainAfterReconnecting) {
    openFromLobby("spinWheel");
    tap("Spin");
    wait(1);
    // The spin has been under way for a second, and its claim is still to come. That claim fails,
    // so the spin stays unpaid and is offered again.
    service.fault("/daily_spin/claim", {{"status", 500}});
    service.cut();
    wait(kSpinTime);
    EXPECT_EQ(countOf("No Connection"), 1);
    tap("Connect");
    waitFor("Spin");
    spinWith("Spin");
    EXPECT_GT(service.account()["coins"].asInt(), 5000);
}

TEST_F(LuckySpinTest, AWheelWithoutSlotsStillTurnsAndPays) {
    reconfigure(R"({"lucky_spin": {"maxSlots": 8, "maxVideoCount": 3, "slots": []}})");
    openFromLobby("spinWheel");
    spinWith("Spin");
    // The configuration names no prizes, so only a gain can be expected, not its amount.
    EXPECT_GT(game().playerVO->getIntValueFor("coins"), 5000);
}

}  // namespace
}  // namespace Tarlow
