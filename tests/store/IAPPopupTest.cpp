/*
 * Plays through the coin and cash store as a player would, with a recording host standing for the
 * payment platform and a test service that verifies purchases and keeps the account. The tests
 * reach the lobby, open the store, choose how host or service will answer, tap a pack and then
 * compare messages, animations and balances. A purchase passes from the host's answer to the
 * service's verification and then to a message, whose closing adds the amount to the counters. The
 * last three tests follow the countdowns of the free reward shortcuts, also across time spent in
 * the background.
 */
#include "core/native/HostAnswers.h"
#include "server/ServerManager.h"
#include "skeleton/Skeleton.h"
#include "store/StoreTest.h"
#include "store/packs/IAPCell.h"
#include "store/packs/IAPMessage.h"
#include "store/packs/IAPPopup.h"

namespace Tarlow {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class IAPPopupTest : public StoreTest {
protected:
    // The cells appear some time after the tap, so this waits for one of them, and a little
    // longer, before a test touches anything inside.
    void enterBy(const std::string& button) {
        tap(button);
        waitFor<IAPCell>();
        wait(0.3f);
    }

    // Several cells carry a "buy" button, so the tap is aimed at the one inside the cell that is
    // named after the full product id.
    void buy(const std::string& pack) {
        tap(partOf(find(productId(pack)), "buy"));
        settle();
    }

    // The cast is unchecked and its result used at once, so `icon` must name a Skeleton that is
    // present.
    std::string animationOf(const std::string& icon) const { return static_cast<Skeleton*>(find(icon))->playing(0); }
};

TEST_F(IAPPopupTest, CoinsAndCashAreSoldAtTheHostsPriceAndCreditedOnOk) {
    // Set before the store is built. The tap below finds its button by this text, so it fails
    // unless the cell shows the host's price.
    host.prices = {{productId("coins_2"), "₹129"}};
    arriveInLobby({{"coins", 700}, {"cash", 3}});
    enterBy("Store");
    picture("IAPPopup");
    picture("IAPPanel");
    EXPECT_THAT(findAll<IAPCell>(), SizeIs(6));

    tap("₹129");
    settle();
    picture("IAPMessage");
    EXPECT_TRUE(partOf(find<IAPMessage>(), "12K"));
    // The message already names 12K, but the player's coins stand still until Ok: 700 now, 700 +
    // 12000 = 12700 afterwards.
    EXPECT_EQ(game().playerVO->getIntValueFor("coins"), 700);
    EXPECT_THAT(host.attributionEvents, testing::Contains(HasSubstr("₹129")));
    EXPECT_EQ(host.logged("store_purchase", "pack_id" + productId("coins_2")), 1);
    tap("Ok");
    // Short enough to catch the coins in flight; the 3 seconds after it let them land before the
    // balance is compared.
    wait(0.9f);
    picture("IAPPopup_Flight");
    EXPECT_TRUE(sees("flyingCoin"));
    wait(3);
    expectBalance(12700, 3);

    tap("tab2");
    picture("IAPCell");
    buy("cash_1");
    picture("IAPMessage_Cash");
    // Back closes the message with the same effect as Ok: 3 + 20 = 23 cash.
    press(Key::Back);
    wait(4);
    expectBalance(12700, 23);
    for (const char* source : {"coin_iap", "cash_iap"}) EXPECT_EQ(host.logged("earn_virtual_currency", source), 1);
    EXPECT_THAT(host.unconsumed, IsEmpty());

    tap("btn_back");
    EXPECT_FALSE(find<IAPPopup>());
}

// The service credits the pack when it verifies it, so a profile fetched under the open message
// already brings 12700. Ok must then leave that figure alone; adding the pack again would give
// 24700.
TEST_F(IAPPopupTest, APackThatAProfileFetchBroughtBeforeOkIsNotAddedAgain) {
    arriveInLobby({{"coins", 700}, {"cash", 3}});
    enterBy("Store");
    buy("coins_2");
    server().getProfile();
    waitUntil([] { return game().playerVO->getIntValueFor("coins") == 12700; }, 10, "the profile");

    tap("Ok");
    wait(4);
    expectBalance(12700, 3);
}

TEST_F(IAPPopupTest, APurchaseThatComesToNothingLeavesTheStoreUsable) {
    // `refusal` is the message that the service sends with status 400, and `title` is what the
    // player then reads. Where `title` is null, no message may appear at all.
    const struct {
        Answer answer;
        const char *refusal, *title;
    } cases[] = {{Answer::Cancel, nullptr, nullptr},
                 {Answer::Fail, nullptr, nullptr},
                 {Answer::Accept, "invalid_iap_productId", nullptr},
                 {Answer::Accept, "invalid_transaction", "Invalid Receipt"},
                 {Answer::Accept, "duplicate_transaction", "Duplicate Receipt"}};
    arriveInLobby({{"coins", 700}, {"cash", 3}});
    for (const auto& [answer, message, title] : cases) {
        for (const char* button : {"buy", "startPack"}) {
            SCOPED_TRACE(std::string(button) + " " + (message ? message : ""));
            enterBy("hudAddCash");
            host.purchase = answer;
            // A fault serves one request, so it is set anew in each round that needs it.
            if (message) service.fault(kVerifyPath, refusal(message));
            tap(button);
            settle();
            EXPECT_EQ(find<IAPMessage>() != nullptr, title != nullptr);
            if (title) {
                picture("IAPMessage_Refused");
                EXPECT_TRUE(sees(title));
                tap("Ok");
                wait(0.5f);
            }
            EXPECT_TRUE(sees("startPack") && !sees("flyingCoin"));
            tap("btn_back");
            // An assertion that stops the test, because the next round taps a lobby button that an
            // open store would cover.
            ASSERT_FALSE(find<IAPPopup>());
        }
    }
    expectBalance(700, 3);
}

TEST_F(IAPPopupTest, ItCannotBeLeftWhileThePaymentIsOpen) {
    arriveInLobby();
    enterBy("hudAddCoin");
    // The host gives no answer by itself, which keeps the payment open until the cancellation is
    // sent by hand below.
    host.purchase = Answer::Never;
    tap("buy");
    press(Key::Back);
    ASSERT_TRUE(find<IAPPopup>());

    ZNative::answerPurchaseCancelled();
    settle();
    press(Key::Back);
    EXPECT_THAT(popups().getPopupStack(), IsEmpty());
}

TEST_F(IAPPopupTest, TheStarterPackGoesOnceItIsBought) {
    arriveInLobby({{"coins", 700}, {"cash", 3}});
    enterBy("Store");
    tap("startPack");
    settle();
    picture("IAPMessage_Starter");
    tap("Ok");
    wait(4);
    picture("IAPPopup_StarterBought");
    EXPECT_FALSE(sees("startPack"));
    expectBalance(20700, 33);

    // A new launch shows that the pack stays away for good and was not just hidden in the popup
    // that sold it.
    launch();
    waitForLobby();
    enterBy("Store");
    EXPECT_FALSE(sees("startPack"));
}

TEST_F(IAPPopupTest, TheShortcutsCountDownToTheirRewards) {
    arriveInLobby();
    const ValueMap waiting{
        {"freeCoinTimeLeft", 3}, {"freeCoinAdsViewed", 1}, {"dailySpinTimeLeft", 7200}, {"dailySpinAdsLeft", 0}};
    for (const auto& [key, value] : waiting) game().playerVO->setValueFor(key, value);
    enterBy("Store");
    picture("IAPPopup_Waiting");
    EXPECT_TRUE(sees("00:00:03") && sees("02:00:00"));
    EXPECT_EQ(animationOf("giftBox2"), "Static_Idle");
    EXPECT_EQ(animationOf("spinWheel2"), "Static_Disable");

    // Counted before the 3 seconds run out, so that the end of the gift's countdown must account
    // for exactly one more profile fetch.
    const std::size_t fetches = service.heard("/user/profile").size();
    wait(5);
    EXPECT_FALSE(partOf(find<IAPPopup>(), "Oval_Bg1"));
    EXPECT_EQ(animationOf("giftBox2"), "Free_Rewards");
    EXPECT_THAT(service.heard("/user/profile"), SizeIs(fetches + 1));

    tap("giftBox");
    EXPECT_FALSE(find<IAPPopup>());
}

TEST_F(IAPPopupTest, TheShortcutsCountOnFromTheTimeSpentAway) {
    arriveInLobby();
    // `dueAt` is a point in time in milliseconds: now plus 7,200,000 is two hours ahead.
    changeAccount({{"spin", ValueMap{{"dueAt", GameController::currentTimeMillis() + 7200e3}, {"videos", 0}}}});
    enterBy("Store");
    runningEngine().setInBackground(true);
    jump(3600);
    runningEngine().setInBackground(false);
    wait(2);
    const int secondsLeft = game().playerVO->getIntValueFor(PlayerDetailVO::kDailySpinTimeLeft);
    EXPECT_NEAR(secondsLeft, 3600 - 3, 2);
    // The label runs one second ahead of the stored value: with 3597 stored, it shows the text for
    // 3598.
    EXPECT_TRUE(sees(GameController::getDisplayTime(secondsLeft + 1)));
}

TEST_F(IAPPopupTest, AStoreThatIsStillLoadingWhenThePlayerReturnsCountsOnOnceItIsBuilt) {
    arriveInLobby();
    changeAccount({{"spin", ValueMap{{"dueAt", GameController::currentTimeMillis() + 7200e3}, {"videos", 0}}}});
    tap("Store");
    // After a single frame the popup is on the stack but its content is not yet built, which is
    // the moment at which the game is sent to the background.
    frames(1);
    ASSERT_NE(popups().getPopupWithId(POPUP_ID_IAP), nullptr);
    runningEngine().setInBackground(true);
    jump(30);
    runningEngine().setInBackground(false);
    wait(2);
    const int secondsLeft = game().playerVO->getIntValueFor(PlayerDetailVO::kDailySpinTimeLeft);
    // 30 seconds away and 2 seconds of waiting make 32; the tolerance accepts 7165 to 7171.
    EXPECT_NEAR(secondsLeft, 7200 - 32, 3);
    EXPECT_TRUE(sees(GameController::getDisplayTime(secondsLeft + 1)));
}

}  // namespace
}  // namespace Tarlow
