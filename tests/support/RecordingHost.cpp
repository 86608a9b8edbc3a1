/*
 * Plain queries read a scripted field and plain notifications write to a record. Requests that
 * expect an answer do both: they record the request first, then let the scripted Answer decide
 * which answer function is called, and with what. Never skips that call, which leaves the request
 * open for the test to end. Purchases and logins also change the script's own state, so that later
 * requests see their effect.
 */
#include "support/RecordingHost.h"

#include <algorithm>

#include "core/native/HostCallbacks.h"
#include "framework/ZSerialisationUtil.h"

namespace support {

using namespace ZNative;

namespace {

engine::ValueMap parse(const std::string& json) { return ZLayer::ZSerialisationUtil::getValueMapFromString(json); }

}  // namespace

// Both name and value must match exactly; the parameter is ignored.
int RecordingHost::logged(const std::string& name, const std::string& value) const {
    const auto matches = [&](const Event& event) { return event.name == name && event.value == value; };
    return static_cast<int>(std::ranges::count_if(events, matches));
}

std::string RecordingHost::getUniqueID() { return deviceId; }
std::string RecordingHost::getVersionCode() { return settings_.versionCode; }
std::string RecordingHost::getBuildCode() { return settings_.version; }
std::string RecordingHost::getDeviceInfo() { return "Test device"; }
std::string RecordingHost::getPushID() { return pushId; }
std::string RecordingHost::getNotificationData() { return notificationData; }
int RecordingHost::getCurrentOrientation() { return orientation; }
void RecordingHost::resetNotificationData() { notificationData.clear(); }
void RecordingHost::doVibrate() { ++vibrations; }
void RecordingHost::displayToast(const std::string& text) { toasts.push_back(text); }

void RecordingHost::openAppStore(const std::string& link) { storePages.push_back(link); }
void RecordingHost::genricShare(const std::string& json, ShareType type) { shares.push_back({type, parse(json)}); }
// A log file lands in the same list as the other shares and is told apart by its "filePath" entry.
void RecordingHost::shareLogFile(const std::string& path) { shares.push_back({SHARE_TYPE_TEXT, {{"filePath", path}}}); }

void RecordingHost::openShareWindow(const std::string& title, const std::string& message) {
    shares.push_back({SHARE_TYPE_TEXT, {{"title", title}, {"msg", message}}});
}

void RecordingHost::initAds(AdNetwork network, const std::string& appId) { startedNetworks[network] = appId; }
// Banners are tracked by type alone, so hiding one ignores which network it came from.
void RecordingHost::hideAds(AdNetwork, AdType adType) { visibleBanners.erase(adType); }
bool RecordingHost::isAdsLoaded(AdNetwork network, AdType adType) { return readyAds.contains({network, adType}); }

// A slot is a network together with a type, and loading it again replaces the recorded unit.
// Without fillsAds the slot stays unready until the test calls makeReady.
void RecordingHost::loadAds(AdNetwork network, AdType adType, const std::string& adUnitId) {
    loadedAds[{network, adType}] = adUnitId;
    if (fillsAds) readyAds.insert({network, adType});
}

// The ad is recorded whether or not its slot was ready. A banner stays visible until hideAds and
// keeps its slot ready; any other ad uses its slot up and must be loaded again.
void RecordingHost::showAds(AdNetwork network, AdType adType, Tarlow::RewardVideoPlacement placement) {
    shownAds.push_back({network, adType, placement});
    if (isBanner(adType)) {
        visibleBanners.insert(adType);
        return;
    }
    readyAds.erase({network, adType});
    // Cancel and Fail both end the video without a reward, while Never leaves it running.
    if (isRewarded(adType) && rewardedVideo != Answer::Never) {
        rewardVideoAdsFinished(placement, rewardedVideo == Answer::Accept);
    }
}

bool RecordingHost::isAppleSignInAvailable() { return false; }
void RecordingHost::signOutUser() { ++signOuts; }

void RecordingHost::signInUser() {
    ++signIns;
    // Cancel and Fail look the same to the game: an answer without an account.
    if (signIn != Answer::Never) answerGoogleLogin(signIn == Answer::Accept ? &googleAccount : nullptr);
}

void RecordingHost::facebookCallFor(const std::string& json) {
    // This reference points into the vector and holds only until the next command is recorded.
    const engine::ValueMap& command = facebookCommands.emplace_back(parse(json));
    const std::string func = command["func"].asString();
    // An unanswered login returns here, before the login state is touched.
    if (func == "login" && signIn == Answer::Never) return;
    // A login that is cancelled or fails also ends a session that was open before.
    if (func == "login") isFacebookLoggedIn = signIn == Answer::Accept;
    if (func == "logout") isFacebookLoggedIn = false;

    // Chosen after the state has changed, so a login reports its own outcome and a refresh reports
    // whatever the last login or logout left. A logout gets no answer.
    const Account* account = isFacebookLoggedIn ? &facebookAccount : nullptr;
    if (func == "login" || func == "refresh") answerFacebookState(func, account);
    if (func == "fetchProfile" && facebookProfile != Answer::Never) {
        // Even with Accept the profile is null while nobody is logged in.
        answerFacebookProfile(facebookProfile == Answer::Accept ? account : nullptr);
    }
}

void RecordingHost::iapCallFor(const std::string& json) {
    const engine::ValueMap& command = billingCommands.emplace_back(parse(json));
    const std::string func = command["func"].asString();
    if (func == "connect" && billingConnection != Answer::Never) {
        answerBillingConnection(billingConnection == Answer::Accept);
    }
    if (func == "query") answerPrices(prices, "INR");
    if (func == "pending") answerPendingPurchases(unconsumed);
    if (func == "purchase") sell(command["productId"].asString());
    if (func == "consume") {
        const std::string token = command["purchaseToken"].asString();
        // A consumed receipt no longer turns up in the answer to "pending". The game gets no
        // answer to the consumption itself.
        std::erase_if(unconsumed, [&](const Receipt& receipt) { return receipt.purchaseToken == token; });
    }
}

// Only a paid purchase takes an order number, so the first one yields "sandbox-token-1" and
// "sandbox-order-1" however many were cancelled before it.
void RecordingHost::sell(const std::string& productId) {
    if (purchase == Answer::Cancel) answerPurchaseCancelled();
    if (purchase == Answer::Fail) answerPurchaseFailed();
    if (purchase != Answer::Accept) return;
    const std::string number = std::to_string(++orders_);
    // The receipt is stored before the game hears of the payment, so that it stays pending until
    // it is consumed, even if the game stops in between.
    unconsumed.push_back({productId, "sandbox-token-" + number, "sandbox-order-" + number});
    answerPurchasePaid(unconsumed.back());
}

void RecordingHost::scheduleLocalNotification(int id, const std::string& title, const std::string& message,
                                              std::int64_t delayMillis, int repeat, const std::string& json) {
    // Scheduling an id again replaces its reminder.
    reminders[id] = {title, message, delayMillis, repeat, json};
}

void RecordingHost::unscheduleLocalNotification(int id) { reminders.erase(id); }
bool RecordingHost::isLocalNotificationSchedule(int id) { return reminders.contains(id); }

void RecordingHost::logEvent(const std::string& name, const std::string& value, const std::string& parameter) {
    events.push_back({name, value, parameter});
}

void RecordingHost::appsFlyerEvent(const std::string& json) { attributionEvents.push_back(json); }
void RecordingHost::setFirebaseUserId(const std::string& userId) { crashUserId = userId; }
void RecordingHost::sendFirebaseLog(const std::string& line) { crashLines.push_back(line); }
void RecordingHost::setFirebaseCustomKeys(const std::string& key, const std::string& value) { crashKeys[key] = value; }

bool RecordingHost::isGDPRCountry() { return needsConsent; }
void RecordingHost::requestConsentPopup() { ++consentRequests; }
void RecordingHost::revokePrivacyPolicy() { ++consentRevocations; }

}  // namespace support
