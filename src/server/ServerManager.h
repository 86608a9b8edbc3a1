#pragma once

#include <map>
#include <string>

#include "engine/base/Value.h"
#include "framework/Vocabulary.h"
#include "server/ServerTypes.h"

namespace engine {
enum class HttpMethod;
struct HttpResponse;
}  // namespace engine

namespace ZServer {

struct Operation;

/// The client of the game service's REST API, and the keeper of the login. Main thread only.
///
///     server().claimLeaderboardPrize(prizeId, whileAlive(this, &PrizePopup::onClaimed));
///
/// Every request is answered, and never retried. While not logged in, all but the logins answer NO_CONNECTION before
/// they return. An operation keeps one callback: called again before its reply, both replies reach the later caller.
class ServerManager {
public:
    static ServerManager* getInstance();

    /// Takes up the stored login, if there is one.
    bool isAuthTokenAvailable();
    const std::string& getAuthToken() const { return authToken; }
    State getCurState() const { return curState; }

    // Logins and account linking.

    /// Takes a Mode.
    void loginAs(int mode, const Callback& callback);
    /// Only obtains the social credentials, for `doLoginMerge` or a migration.
    void doSilentLogin(Mode mode, const Callback& callback);
    /// Links the credentials of the last silent sign-in to a player, whose profile holds `profileSocialId` so far.
    void doLoginMerge(Mode mode, const std::string& profileSocialId, const std::string& userId,
                      const Callback& callback);
    /// OK comes with {"success": 1 for migrated or 2 for "log in to the other account", "data": ...}.
    void migrateFBProfile(const std::string& json, const Callback& callback);
    void signOutFacebook();
    bool isFBLoggedIn() const;

    // The answers of the Facebook bridge and the host.

    void onLogin(bool loggedIn);
    void onFetchProfile(const std::string& profileJson);
    void onGoogleLoginComplete(int status, const std::string& id, const std::string& token,
                               const std::string& authCode);

    // The profile.

    /// Replaces and saves the player object. UNAUTHORIZED means that the login has expired.
    void getProfile(const StatusCallback& callback = {});
    void updateProfile(const std::string& json, const StatusCallback& callback = {});

    // Friends.

    void getFriendPendingRequest(const Callback& callback = {});
    void getFriendListIngame(const Callback& callback = {});
    void getFriendListFacebook(const Callback& callback = {});
    void getRecentPlayerList(const Callback& callback = {});
    void findFriendList(const std::string& playerId, const Callback& callback = {});
    /// A refusal of these two is FAILED with {"responseCode": 400, "message": ...}.
    void sendFriendRequest(const std::string& friendId, const Callback& callback = {});
    void ackFriendRequest(const std::string& friendId, bool accept, const Callback& callback = {});
    void resetPWFNotificationFlag(const Callback& callback = {});

    // Account and settings.

    void updateFTUEFlag(int tutorialFlag, const Callback& callback = {});
    void updateSettings(const std::string& key, bool value, const Callback& callback = {});
    void updatePushId(const std::string& pushId, const Callback& callback = {});
    void callSupport(int topicId, const std::string& name, const std::string& email, const std::string& message,
                     const Callback& callback = {});
    /// A refusal is UNAUTHORIZED with the bare message.
    void sendComputerStats(const std::string& json, const Callback& callback = {});
    void deletePlayer(const Callback& callback = {});
    /// OK with the empty text when revoked, and with the reply when the account is "already deleted".
    void revokePlayer(const Callback& callback = {});

    // Rewards.

    /// Type 0 is the daily spin, 1 a spin for a watched video.
    void getLuckySpinDetails(int type, const Callback& callback = {});
    void claimLuckySpin(const std::string& dailySpinId, const Callback& callback = {});
    void claimFreeCoins(const std::string& freeCoinId, const Callback& callback = {});
    void claimLoginReward(const Callback& callback = {});
    void getTaskList(const Callback& callback = {});
    void doTaskClaim(const std::string& taskId, const Callback& callback = {});
    void updateTaskCounter(const std::string& type, const Callback& callback = {});

    // Store and inventory.

    /// A refusal is UNAUTHORIZED with the bare message.
    void verifyIAPProduct(const std::string& productId, const std::string& purchaseToken, const std::string& txnId,
                          const Callback& callback = {});
    void checkForIAPRefund(const Callback& callback = {});
    void iapRefundSuccessfully(const Callback& callback = {});
    void getInventoryList(const Callback& callback = {});
    /// A refusal of these three is UNAUTHORIZED with the bare message.
    void updateInventoryAdCounter(const std::string& itemId, const Callback& callback = {});
    void selectInventory(const std::string& itemId, const Callback& callback = {});
    void purchaseInventory(const std::string& itemId, const Callback& callback = {});

    // Leaderboards and arena.

    void getLeaderboard(int type, int pageNumber, int pageSize, const Callback& callback = {});
    void getLeaderboardHistory(int type, int pageNumber, const Callback& callback = {});
    void getLeaderboardPrizes(bool claimed, const Callback& callback = {});
    void claimLeaderboardPrize(const std::string& prizeId, const Callback& callback = {});
    void getArenaProfile(const Callback& callback = {});
    void getArenaCrownCollection(const Callback& callback = {});
    void claimArenaRewardCollection(const std::string& rewardId, const Callback& callback = {});
    void crownPopupShown(const Callback& callback = {});

    /// The token in a reply's header block; empty when there is none.
    static std::string fetchAuthToken(const std::string& headers);

private:
    using ReplyHandler = std::function<void(const HttpResponse&)>;

    static ServerManager* serverObject;

    static std::string urlOf(const std::string& path);
    static std::string getResponseDataString(const HttpResponse& response);

    void call(const Operation& operation, const std::string& body, const Callback& callback,
              const std::string& pathEnd = "");
    void callForItem(const Operation& operation, const std::string& id, const Callback& callback);
    /// The callback is only for the refusal while not logged in.
    void callRestApi(const std::string& url, const std::string& body, HttpMethod method, const Callback& callback,
                     ReplyHandler handler);
    void onProfileComplete(const HttpResponse& response);
    void onUpdateComplete(const HttpResponse& response);

    void signInWith(int mode);
    void doLoginGuest();
    void doLoginFacebook();
    void fetchFBDetails();
    void sendLogin(ValueMap credentials);
    void refuseSignIn();
    ValueMap facebookCredentials() const;
    bool adoptAuthToken(const HttpResponse& response);
    void onLoginComplete(const HttpResponse& response);
    void onLoginMergeComplete(const HttpResponse& response);

    State curState = STATE_IDLE;
    std::string authToken;
    std::string fbToken;
    /// Those of the last silent sign-in, as the service takes them.
    ValueMap googleCredentials;

    Callback loginCallback;
    /// Takes every social answer until the next `loginAs`.
    Callback silentLoginCallback;
    Callback loginMergeCallback;
    StatusCallback profileCallback;
    StatusCallback updateProfileCallback;
    std::map<const Operation*, Callback> callbacks;
};

}  // namespace ZServer

inline ZServer::ServerManager& server() { return *ZServer::ServerManager::getInstance(); }
