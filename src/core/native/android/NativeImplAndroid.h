/*
 * Declares the Android host, whose only state is its handle on the Java activity class. Calls go
 * out through that handle, and replies return by another road, from the activity's native methods
 * to HostCallbacks.h. The two roads name the class separately, so moving or renaming the activity
 * takes a change in both places.
 */
#pragma once

#include "core/native/NativeImpl.h"
#include "jni/Jni.h"

namespace ZNative {

/// The host on Android: each operation is the activity's static method of the same name. A method that the activity
/// lacks answers as no host would.
class NativeImplAndroid final : public NativeImpl {
public:
    /// The names in NativeMethods.cpp spell the same class.
    static constexpr const char* kHostActivity = "com/example/tarlow/AppActivity";

    // Another class name redirects only the outgoing calls, since the exported names of the native
    // methods stay fixed. The constructor is explicit so that a bare string does not silently
    // become a host.
    explicit NativeImplAndroid(const char* activityClass = kHostActivity) : activity(activityClass) {}

    // With override, a signature that drifts from NativeImpl is an error at its own line.
    std::string getUniqueID() override;
    std::string getVersionCode() override;
    std::string getBuildCode() override;
    std::string getDeviceInfo() override;
    std::string getPushID() override;
    std::string getNotificationData() override;
    int getCurrentOrientation() override;
    void resetNotificationData() override;
    void doVibrate() override;
    void openAppStore(const std::string& link) override;
    void openShareWindow(const std::string& title, const std::string& message) override;
    void shareLogFile(const std::string& path) override;

    void initAds(AdNetwork network, const std::string& appId) override;
    void loadAds(AdNetwork network, AdType adType, const std::string& adUnitId) override;
    void showAds(AdNetwork network, AdType adType, Tarlow::RewardVideoPlacement placement) override;
    void hideAds(AdNetwork network, AdType adType) override;
    // Asks the activity each time; no ad state is kept on this side.
    bool isAdsLoaded(AdNetwork network, AdType adType) override;

    // The exception to the rule above: it answers false without reaching the activity.
    bool isAppleSignInAvailable() override;
    void signInUser() override;
    void signOutUser() override;

    void displayToast(const std::string& text) override;
    void genricShare(const std::string& json, ShareType type) override;
    void scheduleLocalNotification(int id, const std::string& title, const std::string& message,
                                   std::int64_t delayMillis, int repeat, const std::string& json) override;
    void unscheduleLocalNotification(int id) override;
    bool isLocalNotificationSchedule(int id) override;

    void logEvent(const std::string& name, const std::string& value, const std::string& parameter) override;
    void facebookCallFor(const std::string& json) override;
    void iapCallFor(const std::string& json) override;
    void appsFlyerEvent(const std::string& json) override;
    void setFirebaseUserId(const std::string& userId) override;
    void sendFirebaseLog(const std::string& line) override;
    void setFirebaseCustomKeys(const std::string& key, const std::string& value) override;

    bool isGDPRCountry() override;
    void requestConsentPopup() override;
    void revokePrivacyPolicy() override;

private:
    // Both questions and requests go through this one handle, made from the class name in the
    // constructor.
    jni::JavaClass activity;
};

}  // namespace ZNative
