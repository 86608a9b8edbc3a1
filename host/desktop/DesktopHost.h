/*
 * Declares the one object through which the game reaches its host. Small requests are answered
 * directly, and the rest go to three sandboxes for accounts, purchases and ads. Accounts and
 * purchases write to the same HostState as the device id and the reminders, whereas ads keep their
 * slots in memory for the run.
 */
#pragma once

#include <fstream>

#include "core/native/NativeImpl.h"
#include "desktop/HostState.h"
#include "desktop/SandboxAccounts.h"
#include "desktop/SandboxAds.h"
#include "desktop/SandboxStore.h"

namespace desktop {

/// The desktop's answer to a phone, so that every road can be walked on a PC. Sign-in, billing and ads are sandboxes
/// that reach no outside service. Make it while the engine runs.
class DesktopHost final : public ZNative::NativeImpl {
public:
    using AdNetwork = ZNative::AdNetwork;
    using AdType = ZNative::AdType;
    using ShareType = ZNative::ShareType;

    DesktopHost();

    std::string getUniqueID() override;
    std::string getVersionCode() override;
    std::string getBuildCode() override;
    std::string getDeviceInfo() override;
    // Returns an empty text, as getNotificationData does.
    std::string getPushID() override;
    std::string getNotificationData() override;
    int getCurrentOrientation() override;
    void resetNotificationData() override;
    void doVibrate() override;
    void openAppStore(const std::string& link) override;
    // The title is not used; the message goes to the clipboard.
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
    // A `time` list in the JSON overrides `delayMillis`, and `repeat` counts only as zero or not
    // zero.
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
    // The notice is a toast, since a changed clipboard shows nothing by itself.
    void copyToClipboard(const std::string& text, const std::string& notice);
    // Takes the text by value because it replaces line breaks in it.
    void log(const char* kind, std::string text);

    // Must stay above the accounts and the store: members are built in the order of declaration,
    // and both keep a reference to this one. In the same way it is destroyed after them.
    HostState state_;
    SandboxAccounts accounts_{state_};
    SandboxStore store_{state_};
    // Needs no state, so after a restart networks must be started and slots loaded again.
    SandboxAds ads_;
    /// Analytics and crash lines of this run.
    std::ofstream log_;
};

}  // namespace desktop
