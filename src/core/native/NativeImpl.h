/*
 * Defines the operations that a platform must supply to the game. The factory given to useHost
 * creates an implementation, and Native keeps it in a shared pointer that it tests before each
 * call. Questions are answered by the return value, while logins, purchases and videos report
 * later through callbacks. Every operation is pure virtual, so adding one here obliges each
 * concrete host to implement it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/native/NativeTypes.h"

namespace ZNative {

/// What a host offers the game; `Native` says what each operation means. It is called on the main thread only, and
/// answers through HostCallbacks.h.
class NativeImpl {
public:
    // Virtual so that deleting a host through a NativeImpl pointer runs its own destructor.
    virtual ~NativeImpl() = default;

    // Native reads this and the next two once, in its constructor, so they must be answerable as
    // soon as the host exists.
    virtual std::string getUniqueID() = 0;
    virtual std::string getVersionCode() = 0;
    virtual std::string getBuildCode() = 0;
    virtual std::string getDeviceInfo() = 0;
    virtual std::string getPushID() = 0;
    virtual std::string getNotificationData() = 0;
    virtual int getCurrentOrientation() = 0;
    virtual void resetNotificationData() = 0;
    virtual void doVibrate() = 0;
    virtual void openAppStore(const std::string& link) = 0;
    virtual void openShareWindow(const std::string& title, const std::string& message) = 0;
    virtual void shareLogFile(const std::string& path) = 0;

    virtual void initAds(AdNetwork network, const std::string& appId) = 0;
    virtual void loadAds(AdNetwork network, AdType adType, const std::string& adUnitId) = 0;
    // The placement has to come back unchanged in rewardVideoAdsFinished, where that number alone
    // picks the popup.
    virtual void showAds(AdNetwork network, AdType adType, Tarlow::RewardVideoPlacement placement) = 0;
    virtual void hideAds(AdNetwork network, AdType adType) = 0;
    // Must speak for this one slot only; Native does the falling back.
    virtual bool isAdsLoaded(AdNetwork network, AdType adType) = 0;

    virtual bool isAppleSignInAvailable() = 0;
    virtual void signInUser() = 0;
    virtual void signOutUser() = 0;

    virtual void displayToast(const std::string& text) = 0;
    virtual void genricShare(const std::string& json, ShareType type) = 0;
    // The delay is 64 bits wide because a 32-bit count of milliseconds overflows after about 24.8
    // days.
    virtual void scheduleLocalNotification(int id, const std::string& title, const std::string& message,
                                           std::int64_t delayMillis, int repeat, const std::string& json) = 0;
    virtual void unscheduleLocalNotification(int id) = 0;
    virtual bool isLocalNotificationSchedule(int id) = 0;

    virtual void logEvent(const std::string& name, const std::string& value, const std::string& parameter) = 0;
    virtual void facebookCallFor(const std::string& json) = 0;
    virtual void iapCallFor(const std::string& json) = 0;
    virtual void appsFlyerEvent(const std::string& json) = 0;
    virtual void setFirebaseUserId(const std::string& userId) = 0;
    virtual void sendFirebaseLog(const std::string& line) = 0;
    virtual void setFirebaseCustomKeys(const std::string& key, const std::string& value) = 0;

    virtual bool isGDPRCountry() = 0;
    virtual void requestConsentPopup() = 0;
    virtual void revokePrivacyPolicy() = 0;
};

}  // namespace ZNative
