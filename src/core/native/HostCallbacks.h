#pragma once

#include <string>

// How a host answers. Any thread may call these: each only posts a task, and the game hears of it in its next frame.
namespace ZNative {

void nativeOrientationChanged(int orientation);
/// `rewarded` is not zero when the video was watched to the end.
void rewardVideoAdsFinished(int placement, int rewarded);
/// The status 0 is a failure.
void nativeGoogleLoginComplete(int status, const std::string& googleId, const std::string& googleToken,
                               const std::string& googleAuthCode);
void onFacebookNativeResponse(const std::string& json);
void onIAPNativeResponse(const std::string& json);

}  // namespace ZNative
