#pragma once

#include <string>

#include "core/native/Native.h"

// The ad calls that screens repeat, with the ids of the settings.
namespace Tarlow {

/// Starts the networks that the configuration has switched on.
void startAdNetworks();

void loadAllAds();
void loadInterstitials();
void loadRewardedVideos();

/// For an interstitial or a rewarded video, any slot of the waterfall will do.
bool isAdReady(ZNative::AdType type);

/// Shows the banner if it is ready, and tells whether it was. With a screen's name it is reported to analytics.
bool showBanner(ZNative::AdType type, const std::string& screenName = "");
void hideBanner(ZNative::AdType type);

// These show nothing unless `isAdReady`.
void showInterstitial();
void showRewardedVideo(RewardVideoPlacement placement);

/// A popup that asks for rewarded videos. It hears how they end for as long as it is open.
class RewardedVideoListener {
public:
    /// `rewarded` is not zero when the video was watched to the end.
    virtual void doClaimFreeCoins(int rewarded) = 0;

protected:
    ~RewardedVideoListener() = default;
};

}  // namespace Tarlow
