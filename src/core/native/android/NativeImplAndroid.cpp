/*
 * Turns the host operations into calls on static Java methods of the activity. Questions go
 * through ask, which takes the method name, the fallback answer and then the arguments; requests
 * go through tell, which takes the name and the arguments. The names are plain strings, so a
 * method renamed on one side still compiles and is missed only at run time. The fallbacks equal
 * what Native answers without a host.
 */
#include "core/native/android/NativeImplAndroid.h"

namespace ZNative {

// The result type is spelled out because the fallback is a string literal. Where the fallback is
// already an int or a bool, as in getCurrentOrientation, it is left to deduction.
std::string NativeImplAndroid::getUniqueID() { return activity.ask<std::string>("getUniqueID", ""); }

std::string NativeImplAndroid::getVersionCode() {
    // The same constant is the default in Native, so the game sees "1" whether the host or only
    // this method is absent.
    return activity.ask<std::string>("getVersionCode", kUnknownVersionCode);
}

std::string NativeImplAndroid::getBuildCode() { return activity.ask<std::string>("getBuildCode", kUnknownBuildCode); }

std::string NativeImplAndroid::getDeviceInfo() { return activity.ask<std::string>("getDeviceInfo", ""); }

std::string NativeImplAndroid::getPushID() { return activity.ask<std::string>("getPushID", ""); }

std::string NativeImplAndroid::getNotificationData() { return activity.ask<std::string>("getNotificationData", ""); }

int NativeImplAndroid::getCurrentOrientation() { return activity.ask("getCurrentOrientation", kUnknownOrientation); }

void NativeImplAndroid::resetNotificationData() { activity.tell("resetNotificationData"); }

void NativeImplAndroid::doVibrate() { activity.tell("doVibrate"); }

void NativeImplAndroid::openAppStore(const std::string& link) { activity.tell("openAppStore", link); }

void NativeImplAndroid::openShareWindow(const std::string& title, const std::string& message) {
    activity.tell("openShareWindow", title, message);
}

void NativeImplAndroid::shareLogFile(const std::string& path) { activity.tell("shareLogFile", path); }

// The activity must use the numbers of NativeTypes.h, where AdMob is 1 and Unity is 2. Renumbering
// an enum means changing both sides.
void NativeImplAndroid::initAds(AdNetwork network, const std::string& appId) {
    activity.tell("initAds", network, appId);
}

void NativeImplAndroid::loadAds(AdNetwork network, AdType adType, const std::string& adUnitId) {
    activity.tell("loadAds", network, adType, adUnitId);
}

void NativeImplAndroid::showAds(AdNetwork network, AdType adType, Tarlow::RewardVideoPlacement placement) {
    // The order matters, as the compiler cannot check it against Java. A lucky spin video from
    // AdMob's backup slot goes out as 1, 7, 2.
    activity.tell("showAds", network, adType, placement);
}

void NativeImplAndroid::hideAds(AdNetwork network, AdType adType) { activity.tell("hideAds", network, adType); }

bool NativeImplAndroid::isAdsLoaded(AdNetwork network, AdType adType) {
    // Here false is the fallback and not an argument. If the method is absent, no slot ever looks
    // ready, and the waterfall finds nothing to show.
    return activity.ask("isAdsLoaded", false, network, adType);
}

// Settled here without asking the activity.
bool NativeImplAndroid::isAppleSignInAvailable() { return false; }

// Only starts the sign-in. The outcome comes back through the activity's nativeGoogleLoginComplete
// and is posted to the game.
void NativeImplAndroid::signInUser() { activity.tell("signInUser"); }

void NativeImplAndroid::signOutUser() { activity.tell("signOutUser"); }

void NativeImplAndroid::displayToast(const std::string& text) { activity.tell("displayToast", text); }

void NativeImplAndroid::genricShare(const std::string& json, ShareType type) {
    activity.tell("genricShare", json, type);
}

void NativeImplAndroid::scheduleLocalNotification(int id, const std::string& title, const std::string& message,
                                                  std::int64_t delayMillis, int repeat, const std::string& json) {
    // The delay needs a Java long: 30 days are 2,592,000,000 ms, more than an int can hold.
    activity.tell("scheduleLocalNotification", id, title, message, delayMillis, repeat, json);
}

void NativeImplAndroid::unscheduleLocalNotification(int id) { activity.tell("unscheduleLocalNotification", id); }

bool NativeImplAndroid::isLocalNotificationSchedule(int id) {
    return activity.ask("isLocalNotificationSchedule", false, id);
}

void NativeImplAndroid::logEvent(const std::string& name, const std::string& value, const std::string& parameter) {
    activity.tell("logEvent", name, value, parameter);
}

// The JSON passes through unread; the reply arrives as JSON too, in onFacebookNativeResponse.
void NativeImplAndroid::facebookCallFor(const std::string& json) { activity.tell("facebookCallFor", json); }

// Answered through onIAPNativeResponse.
void NativeImplAndroid::iapCallFor(const std::string& json) { activity.tell("iapCallFor", json); }

void NativeImplAndroid::appsFlyerEvent(const std::string& json) { activity.tell("appsFlyerEvent", json); }

void NativeImplAndroid::setFirebaseUserId(const std::string& userId) { activity.tell("setFirebaseUserId", userId); }

void NativeImplAndroid::sendFirebaseLog(const std::string& line) { activity.tell("sendFirebaseLog", line); }

void NativeImplAndroid::setFirebaseCustomKeys(const std::string& key, const std::string& value) {
    activity.tell("setFirebaseCustomKeys", key, value);
}

// An absent method counts as being outside the GDPR countries.
bool NativeImplAndroid::isGDPRCountry() { return activity.ask("isGDPRCountry", false); }

void NativeImplAndroid::requestConsentPopup() { activity.tell("requestConsentPopup"); }

void NativeImplAndroid::revokePrivacyPolicy() { activity.tell("revokePrivacyPolicy"); }

}  // namespace ZNative
