/*
 * Answers the game's calls to a phone with what a PC can offer: the clipboard, toasts, a log and a
 * small state file. Ads, accounts and purchases are passed on to the sandbox members, with JSON
 * commands parsed on the way. The device id and the reminders live in `state_`, which accounts and
 * the store share, so they outlast a run, while `log_` begins empty at each start. The constructor
 * needs a running engine, because it reads the writable folder and may write a fresh id there.
 */
#include "desktop/DesktopHost.h"

#include <algorithm>
#include <ctime>

#include <sys/utsname.h>

#include "core/Settings.h"
#include "desktop/Overlay.h"
#include "engine/Runtime.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Network.h"
#include "engine/window/Display.h"
#include "framework/ZSerialisationUtil.h"

using namespace engine;
using Tarlow::settings;

namespace desktop {
namespace {

// Under another key the stored id would not be found, and the next start would make a new device
// of this folder.
constexpr const char* kDeviceId = "deviceId";
constexpr const char* kReminders = "reminders";
/// A window never turns. The game reads 0 as "not reported".
constexpr int kLandscape = 1;
// 86400, typed as time_t so that the product with a number of days is not computed in int.
constexpr std::time_t kSecondsPerDay = std::time_t{24} * 60 * 60;

ValueMap parse(const std::string& json) { return ZLayer::ZSerialisationUtil::getValueMapFromString(json); }

/// A link is an address, or the id of an application in the store that the game is in.
std::string storeAddressOf(const std::string& link) {
    const std::string& ownPage = settings().links.storePage;
    // Without a link the game's own page is opened.
    if (link.empty()) return ownPage;
    // The id takes the place of whatever follows the last slash or equals sign: a page ending in
    // `?id=one` and the link `two` give `?id=two`. If the page has neither sign, npos + 1 wraps to
    // 0 and the encoded id stands alone.
    return contains(link, ":") ? link : ownPage.substr(0, ownPage.find_last_of("/=") + 1) + percentEncoded(link);
}

/// A reminder's data may name the days from now, the hour and the minute in place of a delay.
std::int64_t dueMillis(std::int64_t delayMillis, const Value& time) {
    const std::int64_t now = wallClock().nowMillis();
    // Without that list the delay counts from now: at 1000 a delay of 5000 is due at 6000.
    if (time.asVector().empty()) return now + delayMillis;
    // The list [1, 9, 30] adds 86400 seconds to the present, then has its clock fields replaced,
    // which gives tomorrow at 09:30:00 local time. [0, 9, 30] asked for at ten o'clock gives a
    // moment that has already passed.
    const std::time_t day = now / 1000 + time.at(0).asInt() * kSecondsPerDay;
    std::tm due{};
    localtime_r(&day, &due);
    due.tm_hour = time.at(1).asInt();
    due.tm_min = time.at(2).asInt();
    due.tm_sec = 0;
    // mktime reads the fields as local time, matching localtime_r, and carries an overflow on:
    // hour 25 becomes one o'clock of the next day.
    return std::int64_t{std::mktime(&due)} * 1000;
}

}  // namespace

DesktopHost::DesktopHost() {
    // Only a folder without an id gets one; later runs read the same id back.
    if (state_[kDeviceId].asString().empty()) state_.set(kDeviceId, uniqueName());
    // Written once through `files`, which empties it and keeps it from other users.
    const std::string logFile = files().writableFolder() + "host.log";
    // If the file cannot be written the stream stays closed, and log lines then vanish without an
    // error.
    if (files().write(logFile, "")) log_.open(logFile, std::ios::app);
}

// The device.

std::string DesktopHost::getUniqueID() { return state_[kDeviceId].asString(); }
std::string DesktopHost::getVersionCode() { return settings().versionCode; }
std::string DesktopHost::getBuildCode() { return settings().version; }
int DesktopHost::getCurrentOrientation() { return kLandscape; }
void DesktopHost::doVibrate() { log("device", "vibrates"); }
void DesktopHost::displayToast(const std::string& text) { showToast(text); }

std::string DesktopHost::getDeviceInfo() {
    // Zeroed first, so that the fields are empty texts if uname fails.
    utsname system{};
    uname(&system);
    return formatted("%s %s, %s", system.sysname, system.release, system.machine);
}

// Sharing.

void DesktopHost::openAppStore(const std::string& link) {
    if (!display().openUrl(storeAddressOf(link))) showToast("The store page cannot be opened");
}

void DesktopHost::openShareWindow(const std::string&, const std::string& message) {
    copyToClipboard(message, "Copied to the clipboard");
}

void DesktopHost::shareLogFile(const std::string& path) {
    copyToClipboard(path, "The file's path is on the clipboard");
}

void DesktopHost::genricShare(const std::string& json, ShareType type) {
    const ValueMap share = parse(json);
    const std::string message = share["msg"].asString();
    // Anything but a screenshot is shared as its message alone, since openShareWindow ignores the
    // title.
    if (type != ZNative::SHARE_TYPE_SCREENSHOT) return openShareWindow(share["title"].asString(), message);
    // A screenshot puts two lines on the clipboard, the message and below it the path.
    copyToClipboard(message + "\n" + share["filePath"].asString(),
                    "The message and the picture's path are on the clipboard");
}

void DesktopHost::copyToClipboard(const std::string& text, const std::string& notice) {
    display().setClipboardText(text);
    showToast(notice);
}

// The sandboxes.

void DesktopHost::initAds(AdNetwork network, const std::string&) { ads_.start(network); }
// The unit id plays no part: network and type together name the slot. Loading does nothing until
// initAds has started that network.
void DesktopHost::loadAds(AdNetwork network, AdType adType, const std::string&) { ads_.load({network, adType}); }
void DesktopHost::hideAds(AdNetwork network, AdType adType) { ads_.hide({network, adType}); }
bool DesktopHost::isAdsLoaded(AdNetwork network, AdType adType) { return ads_.isReady({network, adType}); }

void DesktopHost::showAds(AdNetwork network, AdType adType, Tarlow::RewardVideoPlacement placement) {
    ads_.show({network, adType}, placement);
}

bool DesktopHost::isAppleSignInAvailable() { return false; }
void DesktopHost::signInUser() { accounts_.signInWithGoogle(); }
// The Google sign-in keeps nothing in `state_`, so there is nothing to clear.
void DesktopHost::signOutUser() { log("device", "signs out of Google"); }
void DesktopHost::facebookCallFor(const std::string& json) { accounts_.runFacebookCommand(parse(json)); }
void DesktopHost::iapCallFor(const std::string& json) { store_.runCommand(parse(json)); }

// Notifications. None is ever shown, so none opens the game; a reminder is only remembered until it is due.

std::string DesktopHost::getPushID() { return ""; }
std::string DesktopHost::getNotificationData() { return ""; }
void DesktopHost::resetNotificationData() {}

// A second reminder with the same id replaces the first. The map is copied, changed and stored
// whole, because HostState hands out its values as const.
void DesktopHost::scheduleLocalNotification(int id, const std::string& title, const std::string&,
                                            std::int64_t delayMillis, int repeat, const std::string& json) {
    const std::int64_t due = dueMillis(delayMillis, parse(json)["time"]);
    ValueMap reminders = state_[kReminders].asMap();
    // The due time is kept as text and read back as a double, which holds milliseconds of this
    // size exactly.
    reminders[std::to_string(id)] = ValueMap{{"due", std::to_string(due)}, {"repeats", repeat != 0}};
    state_.set(kReminders, reminders);
    log("reminder", title + " due=" + std::to_string(due));
}

void DesktopHost::unscheduleLocalNotification(int id) {
    ValueMap reminders = state_[kReminders].asMap();
    // Cancelling an unknown id leaves the file untouched.
    if (reminders.erase(std::to_string(id)) > 0) state_.set(kReminders, reminders);
}

bool DesktopHost::isLocalNotificationSchedule(int id) {
    const Value& reminder = state_[kReminders][std::to_string(id)];
    // A repeating reminder counts as scheduled until it is cancelled, a single one only while its
    // due time lies ahead.
    return reminder["repeats"].asBool() || reminder["due"].asDouble() > static_cast<double>(wallClock().nowMillis());
}

// Analytics and crash reports stay on this machine, so there is nothing to consent to.

void DesktopHost::logEvent(const std::string& name, const std::string& value, const std::string& parameter) {
    log("event", name + " " + parameter + "=" + value);
}

void DesktopHost::appsFlyerEvent(const std::string& json) { log("attribution", json); }
void DesktopHost::setFirebaseUserId(const std::string& userId) { log("crash", "user=" + userId); }
void DesktopHost::sendFirebaseLog(const std::string& line) { log("crash", line); }
void DesktopHost::setFirebaseCustomKeys(const std::string& key, const std::string& value) {
    log("crash", key + "=" + value);
}

bool DesktopHost::isGDPRCountry() { return false; }
void DesktopHost::requestConsentPopup() { log("consent", "not needed"); }
void DesktopHost::revokePrivacyPolicy() { log("consent", "revoked"); }

void DesktopHost::log(const char* kind, std::string text) {
    // Keeps one entry to one line, so `a`, a line break and `b` are logged as `a b`.
    std::ranges::replace(text, '\n', ' ');
    // std::endl flushes each entry, so the lines before a crash are already handed to the system.
    log_ << wallClock().nowMillis() << ' ' << kind << ' ' << text << std::endl;
}

}  // namespace desktop
