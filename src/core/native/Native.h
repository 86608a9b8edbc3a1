#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/native/NativeTypes.h"

namespace ZNative {

class NativeImpl;

using HostFactory = std::function<std::shared_ptr<NativeImpl>()>;

/// Says where the host comes from for as long as the engine runs. Call it before the bridge is first used.
void useHost(HostFactory factory);
/// Null when there is no host.
std::shared_ptr<NativeImpl> createNativeObject();

/// The game's one door to the device and to outside services. It reports no errors: without a host, questions get
/// empty answers and requests do nothing. Main thread only; later answers come through HostCallbacks.h.
class Native {
public:
    static Native* getInstance();
    Native();

    // The device and the build.

    const std::string& getUniqueID() const { return uniqueID; }
    const std::string& getVersionCode() const { return versionCode; }
    /// The dotted version.
    const std::string& getBuildCode() const { return buildCode; }
    std::string getDeviceInfo();
    int getCurrentOrientation();
    void doVibrate();
    void displayToast(const std::string& text);

    // Sharing.

    /// An empty link is the game's own page.
    void openAppStore(const std::string& link);
    void openShareWindow(const std::string& title, const std::string& message);
    void genricShare(const std::string& json, ShareType type);
    void shareLogFile(const std::string& path);

    // Ads. Screens reach them through core/screen/Ads.h.

    /// Takes "admobEnable" and "unityEnable"; until then neither network starts.
    void setAdsVars(const std::string& adsJson);
    void initAds(AdNetwork network, const std::string& appId);
    /// Leaves a slot that is ready as it is.
    void loadAds(AdNetwork network, AdType adType, const std::string& adUnitId);
    /// An interstitial or a rewarded video is ready when any slot of its waterfall is.
    bool isAdsLoaded(AdNetwork network, AdType adType);
    void showAds(AdNetwork network, AdType adType, Tarlow::RewardVideoPlacement placement);
    /// Shows the first that is ready of the network's two slots and the fallback network's one.
    void showAdsWithWF(AdNetwork network, AdType adType, Tarlow::RewardVideoPlacement placement);
    void hideAds(AdNetwork network, AdType adType);

    // Accounts and billing.

    bool isAppleSignInAvailable();
    /// With Google.
    void signInUser();
    void signOutUser();
    void facebookCallFor(const std::string& json);
    void iapCallFor(const std::string& json);

    // Notifications.

    std::string getPushID();
    /// Of the notification that opened the game.
    std::string getNotificationData();
    void resetNotificationData();
    /// `repeat` is 0 for once and -1 for ever.
    void scheduleLocalNotification(int id, const std::string& title, const std::string& message,
                                   std::int64_t delayMillis, int repeat, const std::string& json);
    void unscheduleLocalNotification(int id);
    bool isLocalNotificationSchedule(int id);

    // Analytics and crash reports.

    void logEvent(const std::string& name, const std::string& value, const std::string& parameter);
    void appsFlyerEvent(const std::string& json);
    void setFirebaseUserId(const std::string& userId);
    void sendFirebaseLog(const std::string& line);
    void setFirebaseCustomKeys(const std::string& key, const std::string& value);

    // Privacy consent.

    bool isGDPRCountry();
    void requestConsentPopup();
    void revokePrivacyPolicy();

private:
    static Native* jniObject;

    void createObject();
    std::optional<AdSlot> firstReadySlot(AdNetwork network, AdType adType);

    std::shared_ptr<NativeImpl> nativeObject;
    std::string uniqueID;
    std::string versionCode = kUnknownVersionCode;
    std::string buildCode = kUnknownBuildCode;
    bool admobEnable = false;
    bool unityEnable = false;
};

inline Native& native() { return *Native::getInstance(); }

}  // namespace ZNative

namespace Tarlow {
using ZNative::native;
}
