/*
 * Sends the requests of a logged-in player and brings the replies back to their callers. An
 * operation passes through `call`, which stores the callback, and `callRestApi`, which checks the
 * login and encrypts the body; the reply is decrypted, judged by the operation's rule and handed
 * to the stored callback. The profile takes its own path because its reply replaces the player
 * object. The token and `curState` are shared with the logins, and `callRestApi` sends nothing
 * until the state is STATE_DONE.
 */
#include "server/ServerManager.h"

#include "core/GameController.h"
#include "core/Settings.h"
#include "core/data/PlayerDetailVO.h"
#include "core/native/Native.h"
#include "engine/Runtime.h"
#include "engine/base/Strings.h"
#include "engine/io/Network.h"
#include "framework/ZSerialisationUtil.h"
#include "server/Plausibility.h"
#include "server/ReplyRules.h"
#include "server/ZSecurity.h"

namespace ZServer {
namespace {

constexpr const char* kContentType = "Content-Type: application/json; charset=utf-8";
constexpr const char* kAuthorization = "authorization:";

constexpr int kDailySpinNotification = 1;
constexpr int kFreeCoinsNotification = 2;

// The new object must be in place first, since the time stamp and the save work on it. The
// assignment lets go of the previous one, so a raw pointer to it must not be kept across a profile
// fetch.
void adoptProfile(const ValueMap& profile) {
    game().playerVO = std::make_unique<Tarlow::PlayerDetailVO>(Tarlow::PlayerDetailVO::kPlayerName, profile);
    game().playerVO->rewardTimesTrueAt = GameController::currentTimeMillis();
    game().playerVO->saveDataLocally();
    game().setLocalNotificationFor(kFreeCoinsNotification, profile["freeCoinTimeLeft"].asInt());
    game().setLocalNotificationFor(kDailySpinNotification, profile["dailySpinTimeLeft"].asInt());
    game().setLocalNotification();
    ZNative::native().setFirebaseUserId(profile["playerId"].asString());
}

}  // namespace

ServerManager* ServerManager::serverObject = nullptr;

ServerManager* ServerManager::getInstance() { return singleton(serverObject); }

// An empty stored string counts as no login and leaves token and state as they were. The token is
// not checked with the service here; an expired one shows when `getProfile` answers UNAUTHORIZED.
bool ServerManager::isAuthTokenAvailable() {
    std::string stored = game().getStringForKey("authToken");
    if (stored.empty()) return false;
    authToken = std::move(stored);
    curState = STATE_DONE;
    return true;
}

// Requests and replies.

std::string ServerManager::urlOf(const std::string& path) {
    return "https://" + Tarlow::settings().apiHost + "/api/v1" + path;
}

std::string ServerManager::getResponseDataString(const HttpResponse& response) {
    return withBoundedNumbers(ZSecurity::decryptServerString(response.body));
}

// The search is case-sensitive, hence the two spellings. "authorization: abc\nDate: x" leaves "
// abc" after the cut at the line end, and trimming gives "abc". On the last line without a line
// end, `find` returns npos and the rest is taken whole.
std::string ServerManager::fetchAuthToken(const std::string& headers) {
    for (const std::string_view name : {kAuthorization, "Authorization:"}) {
        const std::size_t found = headers.find(name);
        if (found == headers.npos) continue;
        const std::string_view rest = std::string_view(headers).substr(found + name.size());
        return std::string(trimmed(rest.substr(0, rest.find('\n'))));
    }
    return "";
}

void ServerManager::callRestApi(const std::string& url, const std::string& body, HttpMethod method,
                                const Callback& callback, ReplyHandler handler) {
    // The refusal reaches the callback before this method returns, and the handler is dropped, so
    // a caller must be ready for an answer during its own call.
    if (curState != STATE_DONE) return answer(callback, ERROR_CODE_NO_CONNECTION, "");
    http().send({.url = url,
                 .method = method,
                 .headers = {kContentType, kAuthorization + authToken},
                 .body = body.empty() ? "" : ZSecurity::encryptClientAPIString(body)},
                std::move(handler));
}

// The operation's address is the key and the handler holds a reference to it, so an `Operation`
// must outlive its request; a temporary would not.
void ServerManager::call(const Operation& operation, const std::string& body, const Callback& callback,
                         const std::string& pathEnd) {
    callbacks[&operation] = callback;
    const auto onReply = [this, &operation](const HttpResponse& response) {
        // A failed exchange skips decryption and the rule, and becomes FAILED with the empty text.
        const auto [code, text] =
            response.succeeded ? operation.rule({response.status, getResponseDataString(response)}) : Answer{};
        answer(callbacks[&operation], code, text);
    };
    callRestApi(urlOf(operation.path + pathEnd), body, operation.method, callback, onReply);
}

void ServerManager::callForItem(const Operation& operation, const std::string& id, const Callback& callback) {
    const std::optional<std::string> step = urlPathStep(id);
    // An id that cannot form a path step sends nothing. The state is tested here too, so that a
    // caller without a login still gets NO_CONNECTION, as from `callRestApi`.
    if (!step) return answer(callback, curState == STATE_DONE ? ERROR_CODE_FAILED : ERROR_CODE_NO_CONNECTION, "");
    call(operation, "", callback, "/" + *step);
}

// The profile.

void ServerManager::getProfile(const StatusCallback& callback) {
    if (curState != STATE_DONE && callback) return callback(ERROR_CODE_NO_CONNECTION);
    // Unrelated screens fetch the profile at once, and one that lost its answer would wait under the overlay for good.
    const auto onReply = [this, callback](const HttpResponse& response) {
        // The handler's own copy goes into the shared field just before use, so overlapping
        // fetches each answer the caller that asked.
        profileCallback = callback;
        onProfileComplete(response);
    };
    http().send({.url = urlOf("/user/profile"), .headers = {kAuthorization + authToken}}, onReply);
}

void ServerManager::onProfileComplete(const HttpResponse& response) {
    if (!response.succeeded) return answer(profileCallback, ERROR_CODE_FAILED);
    if (response.status == kHttpUnauthorized) return answer(profileCallback, ERROR_CODE_UNAUTHORIZED);

    const ValueMap reply = ZLayer::ZSerialisationUtil::getValueMapFromString(getResponseDataString(response));
    // An implausible profile ends in FAILED before `adoptProfile`, so the current player object
    // stays. A good one is adopted before the answer, and the callback can already read it.
    const std::optional<ValueMap> profile = plausibleProfile(reply["data"]);
    if (response.status != kHttpOk || !profile) return answer(profileCallback, ERROR_CODE_FAILED);
    adoptProfile(*profile);
    answer(profileCallback, ERROR_CODE_OK);
}

void ServerManager::updateProfile(const std::string& json, const StatusCallback& callback) {
    // Unlike in `getProfile`, the field is set when sending, so a second update before the first
    // reply receives both answers.
    updateProfileCallback = callback;
    if (curState != STATE_DONE) return answer(callback, ERROR_CODE_NO_CONNECTION);
    http().send({.url = urlOf("/user/update-profile"),
                 .method = HttpMethod::Put,
                 .headers = {kContentType, kAuthorization + authToken},
                 .body = ZSecurity::encryptClientAPIString(json)},
                std::bind_front(&ServerManager::onUpdateComplete, this));
}

void ServerManager::onUpdateComplete(const HttpResponse& response) {
    answer(updateProfileCallback, response.succeeded && response.status == kHttpOk ? ERROR_CODE_OK : ERROR_CODE_FAILED);
}

}  // namespace ZServer
