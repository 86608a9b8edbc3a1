/*
 * Holds the shared steps for getting online: a probe of the connection, applying the
 * configuration, starting billing and Facebook, a silent login and event logging. The steps don't
 * call one another, so the order is up to the caller. What must outlast a session, such as the
 * login kind and the counters, is kept in the game's stored values.
 */
#include "lobby/ConnectSteps.h"

#include <optional>

#include "core/GameController.h"
#include "core/Settings.h"
#include "engine/io/Http.h"
#include "server/ConfigManager.h"
#include "server/FacebookManager.h"
#include "server/ServerManager.h"
#include "store/IAPManager.h"

namespace Tarlow {
namespace {

// The order decides when several flags are set: a guest flag hides the rest. An empty result means
// that no kind of login is stored.
std::optional<ZServer::Mode> storedLoginMode() {
    if (game().isLoginGuest()) return MODE_GUEST;
    if (game().isLoginGoogle()) return MODE_GOOGLE;
    if (game().isLoginFacebook()) return MODE_FACEBOOK;
    if (game().isLoginApple()) return MODE_APPLE;
    return {};
}

}  // namespace

void probeInternet(std::function<void(bool)> onAnswer) {
    http().send({.url = settings().probeUrl},
                [onAnswer = std::move(onAnswer)](const HttpResponse& response) { onAnswer(response.succeeded); });
}

bool isConfigurationDownloaded() { return configManager().getCurState() == STATE_DONE; }

// An empty download becomes an empty JSON object.
void applyConfiguration(const std::string& text) { game().setGlobalConfigVOs(text.empty() ? "{}" : text); }

void startBillingAndFacebook() {
    IAPManager::getInstance()->init();
    IAPManager::getInstance()->connect();
    ZServer::FacebookManager::getInstance()->init();
    ZServer::FacebookManager::getInstance()->refreshProfile();
}

bool SilentLogin::attempt(std::function<void(ErrorCode)> onAnswer) {
    const std::optional<ZServer::Mode> mode = storedLoginMode();
    if (wasTried || !mode) return false;
    // Set before the request goes out, so a second attempt is refused both while it runs and after
    // it fails, until startNewRoad.
    wasTried = true;
    server().loginAs(*mode, [onAnswer = std::move(onAnswer)](ErrorCode code, const std::string&) {
        // Cleared only on success, and before the caller hears of it.
        if (code == ERROR_CODE_OK) game().setBoolForKey("isGameUpdated", false);
        onAnswer(code);
    });
    return true;
}

void logFirstTime(const std::string& flag, const std::string& step, const std::string& event) {
    // Any value but 0 counts as already logged.
    if (game().getIntegerForKey(flag) != 0) return;
    game().logEvent(event, step, "ftue");
    game().setIntegerForKey(flag, 1);
}

void logOfflineButton(const std::string& counter, const std::string& action) {
    // From a stored 0, the first tap gives 1 and logs the action with "_ftue"; the second gives 2
    // and logs the plain action.
    const int taps = game().getIntegerForKey(counter) + 1;
    game().setIntegerForKey(counter, taps);
    game().logEvent("offline_button", taps == 1 ? action + "_ftue" : action, "offline_button");
}

}  // namespace Tarlow
