/*
 * Runs the game on the real desktop host and checks what a player or the disk gets to see of it:
 * toasts, sheets, opened links, the clipboard, and the files host.json and host.log under the home
 * path. Each test starts from the launch in SetUp, and several call launchEmpty() again as a
 * restart. What must survive a restart therefore has to come back from the files, not from memory.
 * Requests enter through native(), the Facebook, server and store managers or the ad functions,
 * and are answered by tapping the host's own sheets.
 */
#include "cards/lobby/SettingsOffline.h"
#include "desktop/DesktopHost.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "server/FacebookManager.h"
#include "server/ServerManager.h"
#include "social/ExitPopup.h"
#include "social/GameMenu.h"
#include "store/IAPManager.h"
#include "support/GameTest.h"
#include "support/RewardedPopup.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DesktopHostTest : public support::GameTest {
protected:
    // The factory is set before the launch, so that the game starts on the desktop host from the
    // first frame.
    void SetUp() override {
        makeHost = [] { return std::make_shared<desktop::DesktopHost>(); };
        launchEmpty();
    }

    static ZServer::FacebookManager& facebook() { return *ZServer::FacebookManager::getInstance(); }
};

TEST_F(DesktopHostTest, TheDeviceAndItsRemindersOutliveARestart) {
    const std::string deviceId = native().getUniqueID();
    EXPECT_EQ(deviceId.size(), 32u);
    // The fourth argument is a delay in milliseconds and the clock advances in seconds, so
    // advance(61) passes 60'000. The fifth tells a single reminder (0) from a repeating one (-1),
    // which stays scheduled after it has fired.
    native().scheduleLocalNotification(11, "Once", "", 60'000, 0, "{}");
    native().scheduleLocalNotification(12, "Daily", "", 60'000, -1, "{}");
    native().scheduleLocalNotification(13, "Withdrawn", "", 60'000, -1, "{}");
    native().unscheduleLocalNotification(13);
    // With no delay given, the moment comes from the payload: three days ahead. It is still
    // pending after 61 seconds and gone four days later.
    native().scheduleLocalNotification(14, "In three days", "", 0, 0, R"({"time": [3, 19, 0]})");

    launchEmpty();
    EXPECT_EQ(native().getUniqueID(), deviceId);
    EXPECT_TRUE(native().isLocalNotificationSchedule(11));
    EXPECT_FALSE(native().isLocalNotificationSchedule(13));
    clock.advance(61);
    EXPECT_FALSE(native().isLocalNotificationSchedule(11));
    EXPECT_TRUE(native().isLocalNotificationSchedule(14));
    clock.advance(4 * 24 * 3600);
    EXPECT_FALSE(native().isLocalNotificationSchedule(14));
    EXPECT_TRUE(native().isLocalNotificationSchedule(12));

    // A key without its value cannot be parsed. The host has to start all the same, with a new id
    // of full length instead of the old one.
    files().write(home.path() + "host.json", "{\"deviceId\":");
    launchEmpty();
    EXPECT_THAT(native().getUniqueID(), testing::AllOf(testing::SizeIs(32), testing::Ne(deviceId)));
}

TEST_F(DesktopHostTest, SharesLinksAndEventsGoWhereAPlayerFindsThem) {
    native().genricShare(R"({"title": "Play", "msg": "Join me"})", SHARE_TYPE_WHATSAPP);
    EXPECT_EQ(screen.clipboard, "Join me");
    // An empty link falls back to the store page of the settings, and a package name is made into
    // a store address. The third opens nothing, because ElementsAre accepts exactly two addresses;
    // it gets the toast checked below.
    for (const char* link : {"", "com.example.other", "file:///etc/passwd"}) native().openAppStore(link);
    EXPECT_THAT(screen.openedUrls,
                ElementsAre(settings.links.storePage, "https://example.com/store/com.example.other"));

    wait(0.5f);
    picture("HostToast");
    EXPECT_TRUE(sees("Copied to the clipboard"));
    EXPECT_TRUE(sees("The store page cannot be opened"));
    wait(4);
    EXPECT_FALSE(sees("Copied to the clipboard"));

    // The third argument becomes the key and the second its value, hence popup_click=Store in the
    // log.
    game().logEvent("pop_up_click", "Store", "popup_click");
    EXPECT_THAT(files().read(home.path() + "host.log").value(), HasSubstr("event pop_up_click popup_click=Store\n"));
}

TEST_F(DesktopHostTest, ASheetTakesTheBackKeyAndARefusalIsAnswered) {
    open<SettingsOffline>();
    // The codes are collected in a list, so that a second answer to the same login would fail the
    // test too.
    std::vector<ErrorCode> outcomes;
    server().loginAs(MODE_GOOGLE, [&](ErrorCode code, const std::string&) { outcomes.push_back(code); });
    wait(0.3f);
    picture("HostSignIn");
    // Back must close the sign-in sheet only. If the key went on to the game, the settings beneath
    // would close as well.
    press(Key::Back);
    frames(2);
    EXPECT_THAT(outcomes, ElementsAre(ERROR_CODE_FAILED));
    EXPECT_TRUE(sees("SETTINGS"));
}

TEST_F(DesktopHostTest, AFacebookLoginLastsUntilTheLogout) {
    // The manager has to ask the host again after the restart, and the answer may need a frame.
    // The id is returned as a copy, so it does not depend on the next launch.
    const auto accountAfterRestart = [this] {
        launchEmpty();
        facebook().refreshProfile();
        frames();
        return facebook().userID;
    };
    EXPECT_EQ(accountAfterRestart(), "");
    facebook().login({});
    tap("Ravi Kumar");
    EXPECT_EQ(accountAfterRestart(), "facebook-ravi");
    facebook().logout();
    EXPECT_EQ(accountAfterRestart(), "");
}

TEST_F(DesktopHostTest, TheStoreQuotesPricesAndKeepsAPaymentUntilItIsConsumed) {
    // Reads the payments from the file rather than from the manager, since only what is written
    // there can outlive a restart.
    const auto purchases = [this] {
        return parseJson(files().read(home.path() + "host.json").value()).value()["purchases"].asVector();
    };
    IAPManager::getInstance()->connect();
    frames(2);
    const Value pack = game().iapPackVO->getVO()["starterPack"].at(0);
    // A price of 99, for example, has to be quoted as ₹99.00.
    EXPECT_EQ(pack["displayPrice"].asString(), "₹" + pack["price"].asString() + ".00");

    std::vector<int> outcomes;
    // Each button answers one purchase. Only the last one pays, which is why a single payment is
    // on file after the restart although two outcomes read as failed.
    for (const char* button : {"Cancel", "Fail", "Buy it"}) {
        IAPManager::getInstance()->purchaseThis(pack["productId"].asString(), "starterPack",
                                                [&](int code, auto&&...) { outcomes.push_back(code); });
        wait(0.3f);
        picture("HostPurchase");
        tap(button);
        frames(2);
    }
    // There is no service to verify the payment.
    EXPECT_THAT(outcomes,
                ElementsAre(IAPManager::IAP_CODE_CANCELLED, IAPManager::IAP_CODE_FAILED, IAPManager::IAP_CODE_FAILED));

    launchEmpty();
    ASSERT_EQ(purchases().size(), 1u);
    // Consuming by the token is what removes the payment; until then it would be found again at
    // each start.
    native().iapCallFor(toJson(ValueMap{{"func", "consume"}, {"purchaseToken", purchases()[0]["purchaseToken"]}}));
    EXPECT_TRUE(purchases().empty());
}

TEST_F(DesktopHostTest, AVideoRewardsOnlyWhenWatchedToTheEnd) {
    startAdNetworks();
    loadAllAds();
    auto* wheel = open<support::RewardedPopup>(POPUP_ID_LUCKY_SPIN);
    // Taken with the popup already open, so that an equal count at the end shows that the three
    // videos left no nodes behind.
    const int nodesBefore = Node::liveCount();

    // Declined at once, broken off midway, and watched through: only the third may pay, hence 0,
    // 0, 1. The waits add up to 3.5 seconds, enough for the video to run out.
    for (const auto& taps : {std::vector{"Skip it"}, {"Watch it", "Skip it"}, {"Watch it"}}) {
        showRewardedVideo(REWARD_PLACEMENT_LUCKY_SPIN);
        for (const char* button : taps) tap(button);
        wait(1.5f);
        if (sees("Skip it")) picture("HostVideo");
        wait(2);
    }
    EXPECT_THAT(wheel->rewards, ElementsAre(0, 0, 1));
    EXPECT_FALSE(isAdReady(AD_TYPE_REWARDED));
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST_F(DesktopHostTest, BannersAndInterstitialsShowOnlyWhenTheSettingsAsk) {
    for (const bool asked : {false, true}) {
        // Set before the launch, so that the host starts with it. Both ads are requested in either
        // pass; the setting alone decides whether they appear.
        settings.sandboxAds = asked;
        launchEmpty();
        startAdNetworks();
        loadAllAds();
        showBanner(AD_TYPE_MENU_BANNER);
        showInterstitial();
        wait(0.3f);
        EXPECT_EQ(sees("Sandbox banner"), asked);
        EXPECT_EQ(sees("Advertisement"), asked);
    }
    picture("HostInterstitial");
    // The last pass leaves both ads on the screen. Back takes the interstitial away, and the
    // banner goes by its own call.
    press(Key::Back);
    hideBanner(AD_TYPE_MENU_BANNER);
    EXPECT_FALSE(sees("Sandbox banner"));
}

TEST_F(DesktopHostTest, TheExitQuestionShowsItsBannerInTheGapItLeaves) {
    settings.sandboxAds = true;
    launchEmpty();
    // Poses as the table's scene without playing up to one. Lobby 7 exists only in the
    // configuration below, and its bet of 2500 is the sum that the exit question must name.
    scenes().currentSceneId = SCENE_ID_GAMEPLAY;
    reconfigure(R"({"lobbies_config": {"lobbies": [{"lobbyId": 7, "bet_coins": 2500}]}})");
    startAdNetworks();
    loadAllAds();
    open<GameMenu>(7, GAME_MODE_CLASSIC);
    wait(0.5f);
    tap("Exit to Menu");
    wait(0.3f);
    picture("ExitPopup_WithBanner");
    ASSERT_TRUE(sees("Sandbox banner"));

    // The label's parent is measured because the banner is larger than its text. As y grows
    // upwards, the two checks place it below the title and above the message.
    const Rect banner = find("Sandbox banner")->getParent()->getWorldBounds();
    const Rect title = find("EXIT TO LOBBY")->getWorldBounds();
    const Rect message = find(translated("If you quit, you will lose this game and ") + "2500")->getWorldBounds();
    EXPECT_LT(banner.top(), title.bottom());
    EXPECT_GT(banner.bottom(), message.top());

    tap("Resume");
    ASSERT_TRUE(sees("Sandbox banner")) << "the table's own, along the top";
    // The lower edge lies in the top quarter: on a screen 1280 high, above 960.
    EXPECT_GT(find("Sandbox banner")->getWorldBounds().bottom(), visibleSize().height * 3 / 4);
}

}  // namespace
}  // namespace Tarlow
