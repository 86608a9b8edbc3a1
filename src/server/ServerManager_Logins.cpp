/*
 * Gathers social credentials, trades them or the device's id for a token, and links accounts.
 * `loginAs` and `doSilentLogin` start the same sign-ins, whose answers come back through
 * `onLogin`, `onFetchProfile` and `onGoogleLoginComplete`. What happens then depends on
 * `silentLoginCallback`: if set, it receives the credentials; if not, they go on to `sendLogin`.
 * `onLoginComplete` takes the token from the reply's headers and sets STATE_DONE, which opens the
 * rest of the API. `doLoginMerge` uses what an earlier silent sign-in left behind, so that has to
 * come first.
 */
#include "core/GameController.h"
#include "core/native/Native.h"
#include "engine/io/Json.h"
#include "framework/ZSerialisationUtil.h"
#include "server/FacebookManager.h"
#include "server/ReplyRules.h"
#include "server/ServerManager.h"
#include "server/ZSecurity.h"

using ZLayer::ZSerialisationUtil;
using ZNative::native;

namespace ZServer {
namespace {

FacebookManager& facebook() { return *FacebookManager::getInstance(); }

}  // namespace

void ServerManager::loginAs(int mode, const Callback& callback) {
    // Without this, a leftover silent caller would receive the credentials and no login would
    // follow.
    silentLoginCallback = nullptr;
    loginCallback = callback;
    // Closes `callRestApi` to other requests until a login sets STATE_DONE.
    curState = STATE_BUSY;
    if (mode == MODE_GUEST) return doLoginGuest();
    signInWith(mode);
}

// Leaves `curState` alone, so a logged-in player can go on making requests during the sign-in.
void ServerManager::doSilentLogin(Mode mode, const Callback& callback) {
    silentLoginCallback = callback;
    signInWith(mode);
}

void ServerManager::signOutFacebook() {
    if (isFBLoggedIn()) facebook().logout();
}

bool ServerManager::isFBLoggedIn() const { return facebook().isLoggedIn(); }

// Social sign-ins. Each ends in a login, unless a silent sign-in waits for the credentials.

void ServerManager::signInWith(int mode) {
    if (mode == MODE_FACEBOOK) doLoginFacebook();
    if (mode == MODE_GOOGLE || mode == MODE_APPLE) native().signInUser();
}

void ServerManager::refuseSignIn() {
    answer(silentLoginCallback ? silentLoginCallback : loginCallback, ERROR_CODE_FAILED, "");
}

// An open Facebook session skips the dialog. Otherwise the result arrives in `onLogin`, which
// continues with the same profile fetch.
void ServerManager::doLoginFacebook() {
    if (isFBLoggedIn()) return fetchFBDetails();
    facebook().login({"public_profile", "user_friends", "email"});
}

void ServerManager::fetchFBDetails() { facebook().fetchProfile("id,name,email"); }

void ServerManager::onLogin(bool loggedIn) { loggedIn ? fetchFBDetails() : refuseSignIn(); }

void ServerManager::onFetchProfile(const std::string& profileJson) {
    const ValueMap profile = ZSerialisationUtil::getValueMapFromString(profileJson);
    // Kept for `facebookCredentials`, which both the login and a later merge read.
    fbToken = facebook().accessToken;
    // The name and id are stored only when present, so an incomplete profile does not overwrite
    // the earlier ones.
    if (profile.contains("name")) game().setStringForKey("fbName", profile["name"].asString());
    if (profile.contains("id")) game().setStringForKey("fbId", profile["id"].asString());

    if (!isFBLoggedIn()) return refuseSignIn();
    // The session is known to be open here, so `doLoginGuest` sends the Facebook credentials and
    // not the device's id.
    if (!silentLoginCallback) return doLoginGuest();
    const ValueMap identity{{"facebookId", profile["id"].asString()}, {"facebookEmail", profile["email"].asString()}};
    answer(silentLoginCallback, ERROR_CODE_OK, toJson(identity));
}

ValueMap ServerManager::facebookCredentials() const {
    return {{"facebookId", facebook().userID}, {"fbToken", fbToken}};
}

void ServerManager::onGoogleLoginComplete(int status, const std::string& id, const std::string& token,
                                          const std::string& authCode) {
    if (status == 0) return refuseSignIn();
    const ValueMap credentials{{"googleId", id}, {"googleToken", token}, {"googleAuthCode", authCode}};
    // A plain login uses the credentials at once. A silent one keeps them in `googleCredentials`,
    // where `doLoginMerge` finds them later.
    if (!silentLoginCallback) return sendLogin(credentials);
    googleCredentials = credentials;
    answer(silentLoginCallback, ERROR_CODE_OK, toJson(credentials));
}

// The login itself.

void ServerManager::doLoginGuest() {
    sendLogin(isFBLoggedIn() ? facebookCredentials() : ValueMap{{"did", native().getUniqueID()}});
}

// Goes straight to `http()`, because `callRestApi` refuses anything before STATE_DONE and would
// add a token that this request is meant to obtain. The map is taken by value, so the device
// fields do not end up in the caller's copy.
void ServerManager::sendLogin(ValueMap credentials) {
    credentials.insert({{"deviceType", kDeviceType},
                        {"buildVersion", native().getBuildCode()},
                        {"versionCode", native().getVersionCode()},
                        {"pushId", native().getPushID()}});
    http().send({.url = urlOf("/user/login"),
                 .method = HttpMethod::Post,
                 .headers = {"Content-Type: application/json"},
                 .body = ZSecurity::encryptClientAPIString(toJson(credentials))},
                std::bind_front(&ServerManager::onLoginComplete, this));
}

void ServerManager::onLoginComplete(const HttpResponse& response) {
    if (!response.succeeded) {
        curState = STATE_FAILED;
        return answer(loginCallback, transportError(response), "");
    }
    // The status is tested first, so the token of a reply other than 200 is never adopted.
    if (response.status != kHttpOk || !adoptAuthToken(response)) return answer(loginCallback, ERROR_CODE_FAILED, "");
    // Set before the answer, so the callback can send requests right away.
    curState = STATE_DONE;
    if (!silentLoginCallback) answer(loginCallback, ERROR_CODE_OK, getResponseDataString(response));
}

// A reply without a token leaves the current one in place, in memory and in storage. The stored
// copy is what `isAuthTokenAvailable` reads.
bool ServerManager::adoptAuthToken(const HttpResponse& response) {
    std::string token = fetchAuthToken(response.headers);
    if (token.empty()) return false;
    authToken = std::move(token);
    game().setStringForKey("authToken", authToken);
    return true;
}

// Linking.

void ServerManager::doLoginMerge(Mode mode, const std::string& profileSocialId, const std::string& userId,
                                 const Callback& callback) {
    // Indexed by the value of the mode, so the order must follow `Mode`.
    static constexpr const char* kIdKeys[] = {"", "facebookId", "googleId", "appleId"};
    loginMergeCallback = callback;

    ValueMap body = mode == MODE_FACEBOOK ? facebookCredentials()
                    : mode == MODE_GOOGLE ? googleCredentials
                                          : ValueMap{};
    const bool isSocial = mode >= MODE_FACEBOOK && mode <= MODE_APPLE;
    // `isSocial` has to come first, as it keeps the index within the table. If the Google
    // credentials hold the id "g1" and the profile has "g1" too, the accounts are already linked
    // and the answer is OK with "{}", with no request.
    if (isSocial && body[kIdKeys[mode]].asString() == profileSocialId) return answer(callback, ERROR_CODE_OK, "{}");

    if (mode == MODE_FACEBOOK) body["did"] = native().getUniqueID();
    body.insert({{"loginType", static_cast<int>(mode)}, {"userId", userId}, {"deviceType", kDeviceType}});
    // Bypasses `call` because a rule sees just status and body, while the merge also needs the
    // headers for a new token.
    callRestApi(urlOf("/user/merge"), toJson(body), HttpMethod::Post, callback,
                std::bind_front(&ServerManager::onLoginMergeComplete, this));
}

void ServerManager::onLoginMergeComplete(const HttpResponse& response) {
    if (!response.succeeded || response.status != kHttpOk) return answer(loginMergeCallback, ERROR_CODE_FAILED, "");
    const std::string body = getResponseDataString(response);
    // A 200 is not enough; the message must confirm the merge. The token is adopted before the
    // answer, so follow-up requests use it, and the body is passed on in either case so that the
    // caller can read the message.
    const bool isMerged = ZSerialisationUtil::getValueMapFromString(body)["message"].asString() == "merge_success";
    if (isMerged) adoptAuthToken(response);
    answer(loginMergeCallback, isMerged ? ERROR_CODE_OK : ERROR_CODE_FAILED, body);
}

}  // namespace ZServer
