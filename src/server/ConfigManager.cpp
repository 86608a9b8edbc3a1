/*
 * Downloads the configuration and hands its text, or an error with an empty text, to the latest
 * callback. The state goes to busy and then to done or failed, and only done keeps a further call
 * from downloading. Each request carries a number, and its answer counts only while that number is
 * the newest.
 */
#include "server/ConfigManager.h"

#include "core/GameController.h"
#include "core/Settings.h"
#include "core/native/Native.h"
#include "engine/Runtime.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "engine/io/Network.h"
#include "framework/ZBasicVO.h"
#include "server/Plausibility.h"
#include "server/ReplyRules.h"

namespace ZServer {
namespace {

// A marker missing from the answer leaves the stored one alone. The stored `conf_ver` goes out
// with the next download, or "1" if there is none yet.
void storeMarkers(const Value& config) {
    if (config.has("conf_ver")) game().setStringForKey(game().getVersionConfigStr(), config["conf_ver"].asString());
    if (config.has("lang_ver")) game().setStringForKey("lang_ver", config["lang_ver"].asString());
    if (config.has("server_timestamp"))
        game().setDoubleForKey("server_timestamp", config["server_timestamp"].asDouble());
}

}  // namespace

ConfigManager* ConfigManager::configObject = nullptr;

ConfigManager* ConfigManager::getInstance() { return singleton(configObject); }

void ConfigManager::downloadGC(const Callback& newCallback) {
    callback = newCallback;
    if (curState == STATE_DONE) return;
    setCurState(STATE_BUSY);

    const std::optional<std::string> version = urlPathStep(ZLayer::majorMinor(ZNative::native().getBuildCode()));
    // A build code that gives no usable path step fails here, before any request is sent.
    if (!version) return fail(ERROR_CODE_FAILED);
    const std::string held = percentEncoded(game().getStringForKey(game().getVersionConfigStr(), "1"));
    http().send({.url = formatted("https://%s/api/v2/json/get/TARLOW/%s/%d?conf_ver=%s",
                                  Tarlow::settings().configHost.c_str(), version->c_str(), kDeviceType, held.c_str())},
                [this, number = ++downloadNumber](const HttpResponse& response) {
                    if (number == downloadNumber) onDownloadComplete(response);
                });
}

void ConfigManager::onDownloadComplete(const HttpResponse& response) {
    if (!response.succeeded) return fail(transportError(response));
    // Text that does not parse becomes an empty value, which then fails the map test below.
    const Value config = parseJson(response.body).value_or(Value{});
    if (response.status != kHttpOk || !config.isMap()) return fail(ERROR_CODE_FAILED);
    storeMarkers(config);
    // Set before the callback runs, so that a callback that resets or starts another download does
    // not have its new state overwritten. `fail` keeps the same order.
    setCurState(STATE_DONE);
    answer(callback, ERROR_CODE_OK, withBoundedNumbers(response.body));
}

void ConfigManager::fail(ErrorCode code) {
    setCurState(STATE_FAILED);
    answer(callback, code, "");
}

}  // namespace ZServer
