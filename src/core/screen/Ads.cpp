/*
 * Chooses which ad slots the screens use and with which unit IDs, then leaves the work to Native.
 * Native::setAdsVars has to come before startAdNetworks, or AdMob and Unity are skipped. Loading
 * fills the slots in advance, and showing takes whichever is ready. AdMob is always the network
 * asked for first, with Unity as the fallback for full-screen ads.
 */
#include "core/screen/Ads.h"

#include "core/GameController.h"
#include "core/Settings.h"

namespace Tarlow {
namespace {

const std::string& unitFor(ZNative::AdType type) {
    const Settings::Ads& ads = settings().ads;
    switch (type) {
        case AD_TYPE_EXIT_BANNER: return ads.exitBanner;
        case AD_TYPE_INTERSTITIAL: return ads.interstitial;
        case AD_TYPE_INTERSTITIAL_BACKUP: return ads.interstitialBackup;
        case AD_TYPE_REWARDED: return ads.rewarded;
        case AD_TYPE_REWARDED_BACKUP: return ads.rewardedBackup;
        // Menu and table banners share this unit.
        default: return ads.banner;
    }
}

void load(ZNative::AdNetwork network, std::initializer_list<ZNative::AdType> types) {
    // Native skips slots that are ready, so loading again fills only the empty ones.
    for (const ZNative::AdType type : types) native().loadAds(network, type, unitFor(type));
}

}  // namespace

void startAdNetworks() {
    native().initAds(AD_NETWORK_ADMOB, settings().ads.admobAppId);
    native().initAds(AD_NETWORK_UNITY, settings().ads.unityGameId);
    native().initAds(AD_NETWORK_EXTRA, "");
}

void loadAllAds() {
    load(AD_NETWORK_ADMOB,
         {AD_TYPE_MENU_BANNER, AD_TYPE_TABLE_BANNER, AD_TYPE_INTERSTITIAL, AD_TYPE_INTERSTITIAL_BACKUP,
          AD_TYPE_EXIT_BANNER, AD_TYPE_REWARDED, AD_TYPE_REWARDED_BACKUP});
    // Unity gets just the two types that the waterfall can fall back to.
    load(AD_NETWORK_UNITY, {AD_TYPE_INTERSTITIAL, AD_TYPE_REWARDED});
}

// Covers the same three slots that the interstitial waterfall searches.
void loadInterstitials() {
    load(AD_NETWORK_ADMOB, {AD_TYPE_INTERSTITIAL, AD_TYPE_INTERSTITIAL_BACKUP});
    load(AD_NETWORK_UNITY, {AD_TYPE_INTERSTITIAL});
}

void loadRewardedVideos() {
    load(AD_NETWORK_ADMOB, {AD_TYPE_REWARDED, AD_TYPE_REWARDED_BACKUP});
    load(AD_NETWORK_UNITY, {AD_TYPE_REWARDED});
}

// For a full-screen type this is also true when only the backup or Unity is ready.
bool isAdReady(ZNative::AdType type) { return native().isAdsLoaded(AD_NETWORK_ADMOB, type); }

bool showBanner(ZNative::AdType type, const std::string& screenName) {
    if (!isAdReady(type)) return false;
    native().showAds(AD_NETWORK_ADMOB, type, REWARD_PLACEMENT_NONE);
    // An empty screen name skips the event, but the banner still counts as shown.
    if (!screenName.empty()) game().logEvent("banner_ads", screenName, "banner_ads");
    return true;
}

void hideBanner(ZNative::AdType type) { native().hideAds(AD_NETWORK_ADMOB, type); }

// Does nothing when no slot is ready.
void showInterstitial() { native().showAdsWithWF(AD_NETWORK_ADMOB, AD_TYPE_INTERSTITIAL, REWARD_PLACEMENT_NONE); }

void showRewardedVideo(RewardVideoPlacement placement) {
    native().showAdsWithWF(AD_NETWORK_ADMOB, AD_TYPE_REWARDED, placement);
}

}  // namespace Tarlow
