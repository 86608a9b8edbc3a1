#pragma once

#include <optional>

#include "framework/ZBasicVO.h"

namespace Tarlow {

/// What the game knows of one player: the one who is logged in, or one at the table. The values are the service's.
class PlayerDetailVO : public ZLayer::ZBasicVO {
public:
    explicit PlayerDetailVO(std::string name = kPlayerName, ValueMap values = {})
        : ZBasicVO(std::move(name), std::move(values)) {}

    /// Drops what a rejoin would need, in memory.
    void forgetUnfinishedGame() {
        setValueFor(kTableId, "");
        setValueFor(kPointsTable, "[]");
        setValueFor(kLastGamePlayer, "[]");
    }

    /// When the reward countdowns last held the time that was really left, as a `GameController::currentTimeMillis`;
    /// empty while that is not known. Kept beside the values, never in the player's file.
    std::optional<double> rewardTimesTrueAt;

    // Identity and account.
    static constexpr const char* kName = "name";
    static constexpr const char* kCoins = "coins";
    static constexpr const char* kCash = "cash";
    static constexpr const char* kPlayerId = "playerId";
    static constexpr const char* kXp = "xp";
    static constexpr const char* kStartXp = "startXp";
    static constexpr const char* kEndXp = "endXp";
    static constexpr const char* kPendingLevelClaimFlag = "pendingLevelClaimFlag";
    static constexpr const char* kPendingRefundPopup = "pendingRefundPopup";
    static constexpr const char* kLevel = "level";
    static constexpr const char* kImage = "image";
    static constexpr const char* kInventorySelectedFrame = "inventorySelectedFrame";
    static constexpr const char* kInventorySelectedCard = "inventorySelectedCard";
    static constexpr const char* kCountry = "country";
    static constexpr const char* kWinStreak = "winStreak";
    static constexpr const char* kBestWinStreak = "bestWinStreak";
    static constexpr const char* kLoginType = "loginType";
    static constexpr const char* kFacebookId = "facebookId";
    static constexpr const char* kGoogleId = "googleId";
    static constexpr const char* kId = "_id";
    static constexpr const char* kUserIdOld = "_userIdOld";

    // Reward timers, in seconds, and counters.
    static constexpr const char* kDailySpinTimeLeft = "dailySpinTimeLeft";
    static constexpr const char* kDailySpinAdsLeft = "dailySpinAdsLeft";
    static constexpr const char* kFreeCoinTimeLeft = "freeCoinTimeLeft";
    static constexpr const char* kFreeCoinAdsViewed = "freeCoinAdsViewed";
    static constexpr const char* kLobbiesPlayerCount = "lobbiesPlayerCount";
    static constexpr const char* kLobbiesClassicPlayerCount = "lobbiesClassicPlayerCount";
    static constexpr const char* kStats = "stats";
    static constexpr const char* kLeaderboardPlacements = "leaderboardPlacements";

    // The unfinished game that the player may rejoin.
    static constexpr const char* kTableId = "tableId";
    static constexpr const char* kPointsTable = "pointsTable";
    static constexpr const char* kMode = "mode";
    static constexpr const char* kLastGamePlayer = "lastGamePlayer";
    static constexpr const char* kAutoTurn = "autoTurn";

    // Results, flags and badges.
    static constexpr const char* kTotalWinningCoins = "totalWinningCoins";
    static constexpr const char* kIsPlayWithFriendsNotification = "isPlayWithFriendsNotification";
    static constexpr const char* kIsTaskNotification = "isTaskNotification";
    static constexpr const char* kBidsMet = "bidsMet";
    static constexpr const char* kChatMuteUserIds = "chatMuteUserIds";
    static constexpr const char* kIsLoginReward = "isLoginReward";
    static constexpr const char* kIsGuestLoginReward = "isGuestLoginReward";
    static constexpr const char* kTutorialFlag = "tutorialFlag";
    static constexpr const char* kIsStarterPackPurchased = "isStarterPackPurchased";
    static constexpr const char* kIsSmallPackPurchased = "isSmallPackPurchased";
    static constexpr const char* kCardCountersRemaining = "cardCountersRemaining";
    static constexpr const char* kCardCounterExpiry = "cardCounterExpiry";
    static constexpr const char* kIsPendingDeletion = "isPendingDeletion";
    static constexpr const char* kAvatars = "avatars";
    static constexpr const char* kProfileFrames = "profileFrames";

    // The map of switches, and its entries.
    static constexpr const char* kSettings = "settings";
    static constexpr const char* kNotification = "notification";
    static constexpr const char* kChatMute = "chatMute";

    // The arena.
    static constexpr const char* kPendingCrownUnlockedPopup = "pendingCrownUnlockedPopup";
    static constexpr const char* kPendingCrownPopupRewards = "pendingCrownPopupRewards";
    static constexpr const char* kLastUnlockedCrownId = "lastUnlockedCrownId";
    static constexpr const char* kArenaUnclaimedRewardCount = "arenaUnclaimedRewardCount";
    static constexpr const char* kArenaIconClicked = "arenaIconClicked";
};

}  // namespace Tarlow
