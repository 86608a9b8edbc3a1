/*
 * Carries each answer from the host to the part of the game that waits for it. The entry points at
 * the bottom may run on a foreign thread, so each packs its arguments into a task; popups, server
 * and store are touched only inside that task. Login, Facebook and billing answers are handed on
 * unread, while a video answer is first matched to the popup that asked.
 */
#include "core/native/HostCallbacks.h"

#include "core/GameController.h"
#include "core/screen/Ads.h"
#include "core/screen/Navigation.h"
#include "engine/Runtime.h"
#include "server/FacebookManager.h"
#include "server/ServerManager.h"
#include "store/IAPManager.h"

using namespace Tarlow;

namespace ZNative {
namespace {

// A placement without a row here, such as REWARD_PLACEMENT_NONE, reaches no popup.
constexpr std::pair<RewardVideoPlacement, PopupId> kRewardedPopups[] = {
    {REWARD_PLACEMENT_FREE_COINS, POPUP_ID_FREE_COINS},
    {REWARD_PLACEMENT_LUCKY_SPIN, POPUP_ID_LUCKY_SPIN},
    {REWARD_PLACEMENT_INVENTORY, POPUP_ID_INVENTORY},
};

void onOrientationChangedTask(int orientation) { game().callOrientationChanged(orientation); }

/// A reward whose popup has closed is dropped.
void onRewardVideoFinishedTask(int placement, int rewarded) {
    for (const auto& [asker, popupId] : kRewardedPopups) {
        if (asker != placement) continue;
        // The cast gives null both for a missing popup and for one that takes no rewards.
        // Placement 2, for example, skips the first row and looks up POPUP_ID_LUCKY_SPIN.
        auto* listener = dynamic_cast<RewardedVideoListener*>(popups().getPopupWithId(popupId));
        if (listener) listener->doClaimFreeCoins(rewarded);
    }
}

void onGoogleLoginCompleteTask(int status, const std::string& id, const std::string& token,
                               const std::string& authCode) {
    server().onGoogleLoginComplete(status, id, token, authCode);
}

}  // namespace

void nativeOrientationChanged(int orientation) {
    post([=] { onOrientationChangedTask(orientation); });
}

void rewardVideoAdsFinished(int placement, int rewarded) {
    post([=] { onRewardVideoFinishedTask(placement, rewarded); });
}

void nativeGoogleLoginComplete(int status, const std::string& googleId, const std::string& googleToken,
                               const std::string& googleAuthCode) {
    // The capture copies the strings, because the caller's own may be gone when the task runs.
    post([=] { onGoogleLoginCompleteTask(status, googleId, googleToken, googleAuthCode); });
}

void onFacebookNativeResponse(const std::string& json) {
    post([json] { ZServer::FacebookManager::getInstance()->onFacebookNativeResponse(json); });
}

void onIAPNativeResponse(const std::string& json) {
    post([json] { IAPManager::getInstance()->onIAPNativeResponse(json); });
}

}  // namespace ZNative
