/*
 * Passes the game's requests to one host object and supplies neutral answers when there is none.
 * The factory given to useHost is called in the constructor of Native, and later calls go through
 * the object it made, so a factory set after that does not reach an existing Native. Ads carry the
 * only real logic: the flags from setAdsVars gate initAds, and the waterfall decides which slot is
 * reported ready and shown.
 */
#include "core/native/Native.h"

#include "core/native/NativeImpl.h"
#include "engine/Runtime.h"
#include "framework/ZSerialisationUtil.h"

namespace ZNative {
namespace {

HostFactory hostFactory;

/// The slots that can stand in for each other, best first.
std::vector<AdSlot> waterfall(AdNetwork network, AdType adType) {
    // A banner has no substitute, so its list holds just the slot that was asked for.
    if (isBanner(adType)) return {{network, adType}};
    // A number outside the three groups, such as 2, gets an empty list and so is never ready.
    if (!isInterstitial(adType) && !isRewarded(adType)) return {};
    // The backup type leads to the same list as the main one. For AdMob, both 4 and 5 give AdMob
    // 4, AdMob 5, Unity 4. When the network is Unity itself, the last entry repeats the first.
    const AdType first = isRewarded(adType) ? AD_TYPE_REWARDED : AD_TYPE_INTERSTITIAL;
    const AdType backup = isRewarded(adType) ? AD_TYPE_REWARDED_BACKUP : AD_TYPE_INTERSTITIAL_BACKUP;
    return {{network, first}, {network, backup}, {AD_NETWORK_UNITY, first}};
}

}  // namespace

void useHost(HostFactory factory) {
    hostFactory = std::move(factory);
    // Assigning null destroys whatever the factory captured; from then on createNativeObject
    // returns null.
    engine::atShutdown([] { hostFactory = nullptr; });
}

// Calling an empty std::function throws, hence the test.
std::shared_ptr<NativeImpl> createNativeObject() { return hostFactory ? hostFactory() : nullptr; }

Native* Native::jniObject = nullptr;

Native* Native::getInstance() { return engine::singleton(jniObject); }

Native::Native() { createObject(); }

// Asks for the three texts once and keeps them, so a later change in the host is not seen. The
// early return leaves the defaults from the header: an empty ID, version "1" and build "1.0".
void Native::createObject() {
    nativeObject = createNativeObject();
    if (!nativeObject) return;
    uniqueID = nativeObject->getUniqueID();
    versionCode = nativeObject->getVersionCode();
    buildCode = nativeObject->getBuildCode();
}

// Sets the two flags and nothing else. It has to run before initAds, which reads them at the
// moment of its call and does not remember a refused network.
void Native::setAdsVars(const std::string& adsJson) {
    const engine::ValueMap ads = ZLayer::ZSerialisationUtil::getValueMapFromString(adsJson);
    admobEnable = ads["admobEnable"].asBool();
    unityEnable = ads["unityEnable"].asBool();
}

void Native::initAds(AdNetwork network, const std::string& appId) {
    // The extra network has no flag and passes whatever the settings say.
    const bool isEnabled = (network == AD_NETWORK_ADMOB && admobEnable) ||
                           (network == AD_NETWORK_UNITY && unityEnable) || network == AD_NETWORK_EXTRA;
    if (nativeObject && isEnabled) nativeObject->initAds(network, appId);
}

void Native::loadAds(AdNetwork network, AdType adType, const std::string& adUnitId) {
    // Asks the host about this exact slot and not through isAdsLoaded, which also counts the
    // fallbacks. Otherwise a ready Unity video would keep an empty AdMob slot from being loaded.
    if (nativeObject && !nativeObject->isAdsLoaded(network, adType)) nativeObject->loadAds(network, adType, adUnitId);
}

// Uses the same search as showAdsWithWF, so the two agree as long as the host's state does not
// change between the calls.
bool Native::isAdsLoaded(AdNetwork network, AdType adType) { return firstReadySlot(network, adType).has_value(); }

void Native::showAdsWithWF(AdNetwork network, AdType adType, Tarlow::RewardVideoPlacement placement) {
    // Banners go straight to the host, without a check that they are loaded.
    if (!isInterstitial(adType) && !isRewarded(adType)) return showAds(network, adType, placement);
    // Shows the slot that was found, not the one requested: if AdMob 6 is empty and AdMob 7 is
    // ready, the host is told to show 7. If no slot is ready, nothing happens and the caller is
    // not told.
    if (const std::optional<AdSlot> slot = firstReadySlot(network, adType))
        showAds(slot->network, slot->type, placement);
}

std::optional<AdSlot> Native::firstReadySlot(AdNetwork network, AdType adType) {
    for (const AdSlot slot : waterfall(network, adType)) {
        // Queries the host afresh for each slot and stops at the first that is ready, so the order
        // of the waterfall is the order of preference.
        if (nativeObject && nativeObject->isAdsLoaded(slot.network, slot.type)) return slot;
    }
    return std::nullopt;
}

// The rest goes to the host as it is.

std::string Native::getDeviceInfo() { return nativeObject ? nativeObject->getDeviceInfo() : ""; }

std::string Native::getPushID() { return nativeObject ? nativeObject->getPushID() : ""; }

std::string Native::getNotificationData() { return nativeObject ? nativeObject->getNotificationData() : ""; }

int Native::getCurrentOrientation() {
    return nativeObject ? nativeObject->getCurrentOrientation() : kUnknownOrientation;
}

void Native::resetNotificationData() {
    if (nativeObject) nativeObject->resetNotificationData();
}

void Native::doVibrate() {
    if (nativeObject) nativeObject->doVibrate();
}

void Native::openAppStore(const std::string& link) {
    if (nativeObject) nativeObject->openAppStore(link);
}

void Native::openShareWindow(const std::string& title, const std::string& message) {
    if (nativeObject) nativeObject->openShareWindow(title, message);
}

void Native::shareLogFile(const std::string& path) {
    if (nativeObject) nativeObject->shareLogFile(path);
}

// Does not check readiness; callers that need a fallback use showAdsWithWF.
void Native::showAds(AdNetwork network, AdType adType, Tarlow::RewardVideoPlacement placement) {
    if (nativeObject) nativeObject->showAds(network, adType, placement);
}

void Native::hideAds(AdNetwork network, AdType adType) {
    if (nativeObject) nativeObject->hideAds(network, adType);
}

// Without a host the && stops before the call and the answer is false.
bool Native::isAppleSignInAvailable() { return nativeObject && nativeObject->isAppleSignInAvailable(); }

void Native::signInUser() {
    if (nativeObject) nativeObject->signInUser();
}

void Native::signOutUser() {
    if (nativeObject) nativeObject->signOutUser();
}

void Native::displayToast(const std::string& text) {
    if (nativeObject) nativeObject->displayToast(text);
}

void Native::genricShare(const std::string& json, ShareType type) {
    if (nativeObject) nativeObject->genricShare(json, type);
}

void Native::scheduleLocalNotification(int id, const std::string& title, const std::string& message,
                                       std::int64_t delayMillis, int repeat, const std::string& json) {
    if (nativeObject) nativeObject->scheduleLocalNotification(id, title, message, delayMillis, repeat, json);
}

void Native::unscheduleLocalNotification(int id) {
    if (nativeObject) nativeObject->unscheduleLocalNotification(id);
}

bool Native::isLocalNotificationSchedule(int id) {
    return nativeObject && nativeObject->isLocalNotificationSchedule(id);
}

void Native::logEvent(const std::string& name, const std::string& value, const std::string& parameter) {
    if (nativeObject) nativeObject->logEvent(name, value, parameter);
}

void Native::facebookCallFor(const std::string& json) {
    if (nativeObject) nativeObject->facebookCallFor(json);
}

void Native::iapCallFor(const std::string& json) {
    if (nativeObject) nativeObject->iapCallFor(json);
}

void Native::appsFlyerEvent(const std::string& json) {
    if (nativeObject) nativeObject->appsFlyerEvent(json);
}

void Native::setFirebaseUserId(const std::string& userId) {
    if (nativeObject) nativeObject->setFirebaseUserId(userId);
}

void Native::sendFirebaseLog(const std::string& line) {
    if (nativeObject) nativeObject->sendFirebaseLog(line);
}

void Native::setFirebaseCustomKeys(const std::string& key, const std::string& value) {
    if (nativeObject) nativeObject->setFirebaseCustomKeys(key, value);
}

bool Native::isGDPRCountry() { return nativeObject && nativeObject->isGDPRCountry(); }

void Native::requestConsentPopup() {
    if (nativeObject) nativeObject->requestConsentPopup();
}

void Native::revokePrivacyPolicy() {
    if (nativeObject) nativeObject->revokePrivacyPolicy();
}

}  // namespace ZNative
