/*
 * Offers the welcome reward for a first login, a Facebook login or both, and checks that
 * collecting it pays once. The offer is written to the service's account before the popup opens,
 * so that both agree on what is due. Faulty answers to the claim must leave the balance alone and
 * the popup ready for another try.
 */
#include "lobby/HudHolder.h"
#include "rewards/WelcomeReward.h"
#include "support/OnlineTest.h"

namespace Tarlow {
namespace {

class WelcomeRewardTest : public support::OnlineTest {
protected:
    void offer(bool isFirstLogin, bool isFacebookLogin) {
        changeAccount(
            {{"coins", 100}, {"cash", 1}, {"isGuestLoginReward", isFirstLogin}, {"isLoginReward", isFacebookLogin}});
        open<WelcomeReward>(isFirstLogin, isFacebookLogin);
    }
};

TEST_F(WelcomeRewardTest, EveryDueRewardIsPaidExactlyOnce) {
    // From 100 coins and 1 cash, the first login adds 5000 and 10, the Facebook login 2000 coins,
    // and both together add up to 7100 and 11.
    const struct {
        bool isFirstLogin, isFacebookLogin;
        int coins, cash;
    } cases[] = {{true, false, 5100, 11}, {false, true, 2100, 1}, {true, true, 7100, 11}};

    launchOnline();
    // The main lobby offers the reward.
    goTo<HudHolder>(SCENE_ID_MAIN_LOBBY);
    wait(0.3f);
    for (const auto& [isFirstLogin, isFacebookLogin, coins, cash] : cases) {
        offer(isFirstLogin, isFacebookLogin);
        EXPECT_EQ(sees("tick"), !isFirstLogin);
        if (!isFirstLogin) picture("WelcomeReward_Facebook");
        tap("Collect");
        wait(2.4f);
        EXPECT_FALSE(sees("Welcome Reward"));

        // Reading the stored copy again proves that the payment was saved, not just held in
        // memory.
        game().playerVO->readDataFromLocalStorage();
        for (const Value& balances : {Value(game().playerVO->getVO()), service.account()}) {
            EXPECT_EQ(balances["coins"].asInt(), coins);
            EXPECT_EQ(balances["cash"].asInt(), cash);
            EXPECT_FALSE(balances["isGuestLoginReward"].asBool() || balances["isLoginReward"].asBool());
        }
    }
    // When both rewards are due, a single "coin_fb" entry is logged, hence one guest entry from
    // three cases.
    EXPECT_EQ(host.logged("earn_virtual_currency", "coin_guest"), 1);
    EXPECT_EQ(host.logged("earn_virtual_currency", "coin_fb"), 2);
}

TEST_F(WelcomeRewardTest, AFailedOrEmptyClaimCanBeTriedAgain) {
    launchOnline();
    offer(true, false);
    press(Key::Back);
    // An error status and a success without any data both count as a failed claim.
    for (const ValueMap& fault : {ValueMap{{"status", 500}}, ValueMap{{"status", 200}, {"body", ValueMap{}}}}) {
        service.fault("/user/login-reward-claim", fault);
        tap("Collect");
        wait(3);
        EXPECT_EQ(game().playerVO->getIntValueFor("coins"), 100);
    }
    tap("Collect");
    wait(0.2f);
    EXPECT_EQ(game().playerVO->getIntValueFor("coins"), 5100);
}

}  // namespace
}  // namespace Tarlow
