/*
 * Exchanges JSON messages with the host to run the Facebook login. A command names its action in
 * `func`, and the host's answer carries `func` too, which picks the handler. Login and profile
 * results are passed on to `ServerManager`, while a refresh only updates the account held here.
 */
#include "server/FacebookManager.h"

#include "core/native/Native.h"
#include "engine/Runtime.h"
#include "framework/ZSerialisationUtil.h"
#include "server/ServerManager.h"

using ZLayer::ZSerialisationUtil;

namespace ZServer {
namespace {

void send(const ValueMap& command) {
    ZNative::native().facebookCallFor(ZSerialisationUtil::getStringFromValueMap(command));
}

}  // namespace

FacebookManager* FacebookManager::fbObject = nullptr;

FacebookManager* FacebookManager::getInstance() { return singleton(fbObject); }

void FacebookManager::init() { send({{"func", "init"}}); }

void FacebookManager::login(const std::vector<std::string>& permissions) {
    send({{"func", "login"}, {"permStr", ValueVector(permissions.begin(), permissions.end())}});
}

void FacebookManager::logout() {
    send({{"func", "logout"}});
    takeAccount({});
}

void FacebookManager::fetchProfile(const std::string& fields) { send({{"func", "fetchProfile"}, {"fields", fields}}); }

void FacebookManager::refreshProfile() { send({{"func", "refresh"}}); }

// An answer with any other `func` matches none of the tests and is ignored.
void FacebookManager::onFacebookNativeResponse(const std::string& json) {
    const ValueMap answer = ZSerialisationUtil::getValueMapFromString(json);
    const std::string func = answer["func"].asString();
    if (func == "login") onLoginAnswer(answer);
    if (func == "fetchProfile") onProfileAnswer(answer);
    if (func == "refresh") onRefreshAnswer(answer);
}

void FacebookManager::onLoginAnswer(const ValueMap& answer) {
    loggedIn = answer["isLogin"].asBool();
    // The account is stored before the server manager is told, so the token and user id are in
    // place when `onLogin` runs.
    if (loggedIn) takeAccount(answer);
    server().onLogin(loggedIn);
}

void FacebookManager::onProfileAnswer(const ValueMap& answer) {
    if (answer["isError"].asBool() || !answer["msg"].isMap()) {
        // A login without a readable profile is treated as no login. The account is cleared first,
        // so `isLoggedIn` is already false when `onLogin` runs.
        logout();
        server().onLogin(false);
        return;
    }
    server().onFetchProfile(ZSerialisationUtil::getStringFromValueMap(answer["msg"].asMap()));
}

void FacebookManager::onRefreshAnswer(const ValueMap& answer) {
    // An answer without a login is swapped for an empty map, so that a token or user id it may
    // still carry is not kept.
    takeAccount(answer["isLogin"].asBool() ? answer : ValueMap{});
}

void FacebookManager::takeAccount(const ValueMap& answer) {
    loggedIn = answer["isLogin"].asBool();
    accessToken = answer["accessToken"].asString();
    userID = answer["userID"].asString();
}

}  // namespace ZServer
