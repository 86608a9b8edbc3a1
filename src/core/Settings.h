#pragma once

#include <optional>
#include <string>

#include "engine/base/Value.h"
#include "framework/Vocabulary.h"

namespace Tarlow {

/// What differs from one deployment to the next. docs/settings.md describes the file that it is read from.
struct Settings {
    /// The discard port of this machine: a request to it fails at once, and nothing leaves the machine.
    static constexpr const char* kNoService = "127.0.0.1:9";

    struct Ads {
        std::string admobAppId = "sandbox-admob";
        std::string unityGameId = "sandbox-unity";
        std::string banner = "sandbox-banner";
        std::string exitBanner = "sandbox-exit-banner";
        std::string interstitial = "sandbox-interstitial";
        std::string interstitialBackup = "sandbox-interstitial-backup";
        std::string rewarded = "sandbox-rewarded";
        std::string rewardedBackup = "sandbox-rewarded-backup";
    };

    struct Links {
        std::string faq = "https://example.com/tarlow/faq";
        std::string privacyPolicy = "https://example.com/tarlow/privacy";
        std::string terms = "https://example.com/tarlow/terms";
        std::string facebook = "https://example.com/tarlow/facebook";
        std::string instagram = "https://example.com/tarlow/instagram";
        std::string twitter = "https://example.com/tarlow/twitter";
        std::string storePage = "https://example.com/store/com.example.tarlow";
    };

    // A host is a name or an address, with an optional port.
    std::string apiHost = kNoService;
    std::string socketHost = kNoService;
    std::string configHost = kNoService;
    /// Serves the pictures of social accounts.
    std::string pictureHost = kNoService;
    /// Enciphers the service's traffic. The program carries none of its own.
    std::string encrypt_key;
    /// An authority to trust beside the system's.
    std::string caFile;
    /// A page that answers whenever the network is up.
    std::string probeUrl = std::string("https://").append(kNoService).append("/");

    std::string applicationId = "com.example.tarlow";
    std::string version = "1.0.0";
    std::string versionCode = "1";

    Ads ads;
    Links links;

    // The desktop only.
    /// Shows stand-ins for banners and interstitials.
    bool sandboxAds = false;
    Size windowSize{1280, 720};
};

/// The defaults with the given entries in their place. Nothing when an entry is unknown or unusable; `error` then says
/// which, without quoting its value.
std::optional<Settings> settingsFrom(const ValueMap& entries, std::string* error = nullptr);
/// The same from a JSON file. Without the file the defaults hold.
std::optional<Settings> readSettings(const std::string& path, std::string* error = nullptr);

/// Those that the application was started with.
const Settings& settings();
/// They must outlive the running engine, which forgets them when it goes.
void useSettings(const Settings& given);

}  // namespace Tarlow
