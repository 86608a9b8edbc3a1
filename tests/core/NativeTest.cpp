/*
 * Checks the calls between the game and its host: ad loading and showing, banners, and rewards
 * that come back. A recording host stands in for the platform, notes what the game asks for and
 * offers ads on demand; one test runs the same calls with the engine alone. Rewards reported by
 * the host reach the open popup only with the next frame.
 */
#include "core/native/HostCallbacks.h"
#include "core/screen/Ads.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/RewardedPopup.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using ShownAd = support::RecordingHost::ShownAd;

using NativeTest = support::GameTest;
using NativeWithoutHostTest = support::EngineTest;

// No host is set up here, so loading and showing must do nothing and the queries must still
// answer.
TEST_F(NativeWithoutHostTest, AnswersWithDefaults) {
    loadAllAds();
    showRewardedVideo(REWARD_PLACEMENT_FREE_COINS);
    EXPECT_FALSE(isAdReady(AD_TYPE_REWARDED));
    EXPECT_EQ(native().getVersionCode(), "1");
    EXPECT_EQ(native().getBuildCode(), "1.0");
    EXPECT_EQ(native().getCurrentOrientation(), -1);
}

TEST_F(NativeTest, OnlyNetworksThatAreSwitchedOnStart) {
    launchEmpty();
    native().setAdsVars(R"({"unityEnable": true})");
    startAdNetworks();
    // The extra network starts although the settings do not name it; AdMob, which they do not name
    // either, stays off.
    EXPECT_THAT(host.startedNetworks, ElementsAre(Key(AD_NETWORK_UNITY), Key(AD_NETWORK_EXTRA)));
}

TEST_F(NativeTest, VideosFallDownTheWaterfallAndOnlyEmptySlotsLoadAgain) {
    launchEmpty();
    host.fillsAds = true;
    loadRewardedVideos();
    EXPECT_FALSE(isAdReady(AD_TYPE_INTERSTITIAL));

    // Each show uses up one slot and loads nothing new, so three succeed and the fourth finds
    // none. Asking for the backup type is also answered by what is left further down: before the
    // third show only Unity's video remains.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(isAdReady(AD_TYPE_REWARDED_BACKUP), i < 3);
        showRewardedVideo(REWARD_PLACEMENT_LUCKY_SPIN);
    }
    EXPECT_THAT(host.shownAds,
                ElementsAre(ShownAd{AD_NETWORK_ADMOB, AD_TYPE_REWARDED, REWARD_PLACEMENT_LUCKY_SPIN},
                            ShownAd{AD_NETWORK_ADMOB, AD_TYPE_REWARDED_BACKUP, REWARD_PLACEMENT_LUCKY_SPIN},
                            ShownAd{AD_NETWORK_UNITY, AD_TYPE_REWARDED, REWARD_PLACEMENT_LUCKY_SPIN}));

    host.loadedAds.clear();
    // AdMob's first slot is filled again, so loading may ask only for the other two.
    host.makeReady(AD_TYPE_REWARDED);
    loadRewardedVideos();
    EXPECT_THAT(host.loadedAds, ElementsAre(Key(ZNative::AdSlot{AD_NETWORK_ADMOB, AD_TYPE_REWARDED_BACKUP}),
                                            Key(ZNative::AdSlot{AD_NETWORK_UNITY, AD_TYPE_REWARDED})));
}

TEST_F(NativeTest, ABannerIsShownAndReportedOnlyWhenReady) {
    launchEmpty();
    host.makeReady(AD_TYPE_TABLE_BANNER);
    // A banner that is not ready is refused, and the refusal must not be logged as a view.
    EXPECT_FALSE(showBanner(AD_TYPE_MENU_BANNER, "lobby"));
    EXPECT_TRUE(showBanner(AD_TYPE_TABLE_BANNER, "table"));
    EXPECT_THAT(host.visibleBanners, ElementsAre(AD_TYPE_TABLE_BANNER));
    EXPECT_EQ(host.logged("banner_ads", "lobby"), 0);
    EXPECT_EQ(host.logged("banner_ads", "table"), 1);
}

TEST_F(NativeTest, ARewardGoesOnlyToTheOpenPopupThatAskedForIt) {
    launchEmpty();
    // The reference keeps the popup alive after it is dismissed, so its rewards can still be read.
    const RefPtr<support::RewardedPopup> wheel = open<support::RewardedPopup>(POPUP_ID_LUCKY_SPIN);
    // Each placement brings its own amount, so the single 12 at the end shows that only placement
    // 2 got through.
    for (const int placement : {0, 1, 2, 3, 9}) ZNative::rewardVideoAdsFinished(placement, 10 + placement);
    EXPECT_THAT(wheel->rewards, IsEmpty());
    frames();

    // The popup closes before the frame that would deliver this reward, so the reward is dropped.
    ZNative::rewardVideoAdsFinished(REWARD_PLACEMENT_LUCKY_SPIN, 1);
    popups().dismiss();
    frames();
    EXPECT_THAT(wheel->rewards, ElementsAre(12));
}

}  // namespace
}  // namespace Tarlow
