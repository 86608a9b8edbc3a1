#pragma once

// The numbers that the game and its host agree on.

namespace ZNative {

enum AdNetwork : int { AD_NETWORK_ADMOB = 1, AD_NETWORK_UNITY = 2, AD_NETWORK_EXTRA = 3 };

enum AdType : int {
    AD_TYPE_MENU_BANNER = 0,
    AD_TYPE_TABLE_BANNER = 1,
    AD_TYPE_EXIT_BANNER = 3,
    AD_TYPE_INTERSTITIAL = 4,
    AD_TYPE_INTERSTITIAL_BACKUP = 5,
    AD_TYPE_REWARDED = 6,
    AD_TYPE_REWARDED_BACKUP = 7,
};

/// Each is shared with "title" and "msg"; a screenshot also with "filePath", "fileName" and "folderName".
enum ShareType : int { SHARE_TYPE_SCREENSHOT = 0, SHARE_TYPE_TEXT = 2, SHARE_TYPE_WHATSAPP = 5 };

constexpr bool isBanner(AdType type) {
    return type == AD_TYPE_MENU_BANNER || type == AD_TYPE_TABLE_BANNER || type == AD_TYPE_EXIT_BANNER;
}
constexpr bool isInterstitial(AdType type) {
    return type == AD_TYPE_INTERSTITIAL || type == AD_TYPE_INTERSTITIAL_BACKUP;
}
constexpr bool isRewarded(AdType type) { return type == AD_TYPE_REWARDED || type == AD_TYPE_REWARDED_BACKUP; }

/// Holds one loaded ad at a time.
struct AdSlot {
    AdNetwork network;
    AdType type;

    friend bool operator==(AdSlot, AdSlot) = default;
    friend bool operator<(AdSlot a, AdSlot b) {
        return a.network != b.network ? a.network < b.network : a.type < b.type;
    }
};

// What the game assumes where there is no host to ask.
inline constexpr const char* kUnknownVersionCode = "1";
inline constexpr const char* kUnknownBuildCode = "1.0";
inline constexpr int kUnknownOrientation = -1;

}  // namespace ZNative

namespace Tarlow {

using enum ZNative::AdNetwork;
using enum ZNative::AdType;
using enum ZNative::ShareType;

/// Who asked for a rewarded video. The host hands it back when the video ends.
enum RewardVideoPlacement : int {
    REWARD_PLACEMENT_NONE = 0,
    REWARD_PLACEMENT_FREE_COINS = 1,
    REWARD_PLACEMENT_LUCKY_SPIN = 2,
    REWARD_PLACEMENT_INVENTORY = 3,
};

}  // namespace Tarlow
