/*
 * Holds a script that the test sets and a record that it reads, both as public fields that can be
 * changed or inspected at any moment of a run. The overrides are private, so the game reaches them
 * through NativeImpl while tests work on the fields directly. Some script fields are also written
 * by the host, such as the Facebook login state, the unconsumed receipts and the ready ads, and so
 * carry one request's effect over to the next.
 */
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include "core/Settings.h"
#include "core/native/HostAnswers.h"
#include "core/native/NativeImpl.h"
#include "engine/base/Value.h"

namespace support {

/// A host that answers as the test has scripted it, in a later frame, and records what it was told. It outlives a
/// restart of the game, as a phone does.
class RecordingHost final : public ZNative::NativeImpl {
public:
    using AdNetwork = ZNative::AdNetwork;
    using AdType = ZNative::AdType;
    using ShareType = ZNative::ShareType;

    struct Event {
        std::string name, value, parameter;

        // Compares the parameter too, unlike logged, which counts by name and value only.
        bool operator==(const Event&) const = default;
        // Lets a failed expectation print an event readably, as name(parameter = value).
        friend std::ostream& operator<<(std::ostream& out, const Event& event) {
            return out << event.name << '(' << event.parameter << " = " << event.value << ')';
        }
    };
    // One call of showAds. The placement defaults to none, so a test can name just network and
    // type for an ad without a reward.
    struct ShownAd {
        AdNetwork network;
        AdType type;
        Tarlow::RewardVideoPlacement placement = Tarlow::REWARD_PLACEMENT_NONE;

        bool operator==(const ShownAd&) const = default;
    };
    // The content is the parsed JSON for a generic share. A share window gives "title" and "msg",
    // a log file "filePath".
    struct Share {
        ShareType type;
        engine::ValueMap content;
    };
    struct Reminder {
        std::string title, message;
        // Kept as it was passed, relative to the moment of scheduling, which is not recorded.
        std::int64_t delayMillis;
        int repeat;
        std::string json;
    };
    /// How the player or the outside service ends a request. After `Never` the test may answer through HostCallbacks.h.
    enum class Answer { Accept, Cancel, Fail, Never };

    // Keeps a reference, so the settings must outlive the host. Version queries read them at the
    // time of the call.
    explicit RecordingHost(const Tarlow::Settings& settings) : settings_(settings) {}

    // The script.

    std::string deviceId = "test-device";
    std::string pushId = "test-push-id";
    // Emptied when the game resets it, so a restarted game does not see the same notification
    // twice.
    std::string notificationData;
    int orientation = 1;
    bool needsConsent = false;

    // Governs both the Google sign-in and the Facebook login.
    Answer signIn = Answer::Accept;
    // Matters only while isFacebookLoggedIn is set; otherwise an answered fetch gives no account.
    Answer facebookProfile = Answer::Accept;
    ZNative::Account googleAccount{"google-1", "Asha", "asha@example.com", "google-token"};
    ZNative::Account facebookAccount{"facebook-1", "Ravi", "ravi@example.com", "facebook-token"};
    // Set it beforehand to start with an open session. Logins and logouts change it afterwards.
    bool isFacebookLoggedIn = false;

    Answer billingConnection = Answer::Accept;
    // Decides how the next purchases end; changing it between two purchases affects only the later
    // one.
    Answer purchase = Answer::Accept;
    /// By product id.
    std::map<std::string, std::string> prices;
    // What "pending" is answered with. Paid purchases add to it and "consume" removes from it; a
    // test may fill it to stage a purchase left over from an earlier run.
    std::vector<ZNative::Receipt> unconsumed;

    /// `Accept` watches it to the end.
    Answer rewardedVideo = Answer::Accept;
    /// Whether loading a slot makes it ready. Showing anything but a banner empties its slot.
    bool fillsAds = false;
    // Filled by makeReady, or by loading while fillsAds is set.
    std::set<ZNative::AdSlot> readyAds;
    // Fills the AdMob slot of that type only; slots of other networks have to be inserted
    // directly.
    void makeReady(AdType type) { readyAds.insert({ZNative::AD_NETWORK_ADMOB, type}); }

    // The record.

    std::vector<std::string> toasts;
    std::vector<Event> events;
    std::vector<Share> shares;
    std::vector<std::string> storePages;
    // By notification id, and only those still scheduled: unscheduling erases the entry.
    std::map<int, Reminder> reminders;
    std::map<AdNetwork, std::string> startedNetworks;
    /// The unit that each slot was last loaded with.
    std::map<ZNative::AdSlot, std::string> loadedAds;
    std::vector<ShownAd> shownAds;
    // What is on screen now, whereas shownAds keeps the whole history.
    std::set<AdType> visibleBanners;
    // In the order of the calls, including commands that were left unanswered.
    std::vector<engine::ValueMap> facebookCommands;
    std::vector<engine::ValueMap> billingCommands;
    std::vector<std::string> attributionEvents;
    std::vector<std::string> crashLines;
    std::map<std::string, std::string> crashKeys;
    // The last one set.
    std::string crashUserId;
    int vibrations = 0;
    int signIns = 0;
    int signOuts = 0;
    int consentRequests = 0;
    int consentRevocations = 0;

    /// How often that analytics event was sent with that value.
    int logged(const std::string& name, const std::string& value) const;

private:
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
    bool isAdsLoaded(AdNetwork network, AdType adType) override;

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

    // Ends a purchase as scripted. With Never it does nothing at all.
    void sell(const std::string& productId);

    const Tarlow::Settings& settings_;
    // Numbers the paid orders, so that tokens stay distinct across a restart of the game.
    int orders_ = 0;
};

}  // namespace support
