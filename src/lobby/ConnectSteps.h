#pragma once

#include <functional>
#include <string>

#include "server/ServerTypes.h"

// The steps that the splash screen, the login screen and the main lobby share on their way online. Each takes them in
// an order of its own.
namespace Tarlow {

/// Asks a public page, and answers whether anything came back.
void probeInternet(std::function<void(bool)> onAnswer);

bool isConfigurationDownloaded();
/// Applies what a download brought, which after a failure is nothing.
void applyConfiguration(const std::string& text);
void startBillingAndFacebook();

/// Logs in again, without a screen, as the player last did. It tries once a road, so that a service which goes on
/// refusing the profile cannot keep the road turning.
class SilentLogin {
public:
    /// False, and no answer, when it was tried on this road already or no kind of login is stored.
    bool attempt(std::function<void(ErrorCode)> onAnswer);
    void startNewRoad() { wasTried = false; }

private:
    bool wasTried = false;
};

/// Logs a step of the player's first minutes, unless the stored `flag` says that it has been logged before.
void logFirstTime(const std::string& flag, const std::string& step, const std::string& event = "first_time_open");
/// Counts a tap on "Play Offline" or "Connect" under `counter` and logs it; the first one ever as `action` + "_ftue".
void logOfflineButton(const std::string& counter, const std::string& action);

}  // namespace Tarlow
