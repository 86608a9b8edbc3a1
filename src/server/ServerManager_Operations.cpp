/*
 * Describes the REST operations as constants of method, path and rule, and gives each a thin
 * method that builds its JSON. The methods hand over to `call`, or to `callForItem` where an id
 * belongs in the path, and those deal with login, encryption and the reply. The rule chosen for an
 * operation decides what its callers see, so changing one changes the meaning of their answers. No
 * state is kept here, but the addresses of the constants serve as keys for the stored callbacks.
 */
#include "core/GameController.h"
#include "core/native/Native.h"
#include "engine/io/Json.h"
#include "server/ReplyRules.h"
#include "server/ServerManager.h"

namespace ZServer {
namespace {

namespace api {

using enum HttpMethod;
using namespace rules;

// A 200 with "migrate_success" reaches the caller as "success": 1, and "switch_login" as
// "success": 2. Any other message is FAILED, even with a 200.
constexpr Operation migrateFBProfile{Post, "/user/migrate-fb-profile", migration};

// With `withData`, a 200 whose body lacks "data" is FAILED, so a caller that gets OK can count on
// the key being there.
constexpr Operation getFriendPendingRequest{Get, "/user/friend/pending_requests", withData};
// Equal to the next constant in method, path and rule, yet it must stay separate: callbacks are
// kept by address, so a shared constant would send both replies to the later caller when the two
// lists are fetched together.
constexpr Operation getFriendListIngame{Post, "/user/friend/list", withData};
constexpr Operation getFriendListFacebook{Post, "/user/friend/list", withData};
constexpr Operation getRecentPlayerList{Get, "/user/friend/recent", withData};
constexpr Operation findFriendList{Post, "/user/search", withData};
// A 400 with the message "full" arrives as FAILED with {"responseCode": 400, "message": "full"},
// so the caller can show the reason. Other failures bring the empty text.
constexpr Operation sendFriendRequest{Post, "/user/friend/request", orResponseCode};
constexpr Operation ackFriendRequest{Post, "/user/friend/ack", orResponseCode};
constexpr Operation resetPWFNotificationFlag{Put, "/user/notification/play_with_friends/read", byStatus};

// The caller learns just success or failure; a body in the reply is dropped.
constexpr Operation updateFTUEFlag{Put, "/user/update-tutorial-flag", statusOnly};
constexpr Operation updateSettings{Put, "/user/settings", byStatus};
// `withBody` treats a 200 with an empty body as FAILED, where `byStatus` would pass it as OK with
// the empty text.
constexpr Operation updatePushId{Put, "/user/pushId", withBody};
// A 201 or 204 counts as success here, while the rules built on `byStatus` accept nothing but 200.
constexpr Operation callSupport{Post, "/user/support", anySuccess};
constexpr Operation sendComputerStats{Post, "/user/record-computer-game", orMessage};
constexpr Operation deletePlayer{Delete, "/user", byStatus};
// A plain 200 gives OK with the empty text, so a text beside OK marks the "already deleted" case.
constexpr Operation revokePlayer{Put, "/user/revoke-account-deletion", orAlreadyDeleted};

constexpr Operation getLuckySpinDetails{Post, "/daily_spin/get", withBody};
constexpr Operation claimLuckySpin{Post, "/daily_spin/claim", withBody};
// The "{}" comes from the rule, so it accompanies a reply with a failing status. A lost exchange
// or a missing login never reaches the rule and still brings the empty text.
constexpr Operation claimFreeCoins{Post, "/free_coins/claim", orEmptyObject};
constexpr Operation claimLoginReward{Put, "/user/login-reward-claim", byStatus};
constexpr Operation getTaskList{Get, "/user/task/list", withBody};
// The front part of the path: `callForItem` appends a slash and the id, so the id "7" ends the
// address in "/user/task/claim/7".
constexpr Operation doTaskClaim{Put, "/user/task/claim", withBody};
constexpr Operation updateTaskCounter{Put, "/user/task/counter", withBody};

// UNAUTHORIZED stands for a 400 with its message here, not for an expired login as in
// `getProfile`, where it comes from a 401. A 401 under this rule is FAILED.
constexpr Operation verifyIAPProduct{Post, "/iap_pack/verify_iap", orMessage};
constexpr Operation checkForIAPRefund{Post, "/iap_pack/check-refunds", byStatus};
constexpr Operation iapRefundSuccessfully{Post, "/user/revert-refunded-rewards", withBody};
constexpr Operation getInventoryList{Get, "/user/inventory/list", withBody};
constexpr Operation updateInventoryAdCounter{Put, "/user//inventory/ads-counter", orMessage};
constexpr Operation selectInventory{Put, "/user/inventory/select-inventory", orMessage};
constexpr Operation purchaseInventory{Put, "/user/inventory/purchase-inventory", orMessage};

constexpr Operation getLeaderboard{Post, "/leaderboard/get", withBody};
constexpr Operation getLeaderboardHistory{Post, "/leaderboard/getHistory", withBody};
constexpr Operation getLeaderboardPrizes{Post, "/leaderboard/getPrizes", withBody};
constexpr Operation claimLeaderboardPrize{Put, "/leaderboard/claimPrize", withBody};
constexpr Operation getArenaProfile{Get, "/arena/profile", withBody};
constexpr Operation getArenaCrownCollection{Get, "/arena/crownConfig", withBody};
constexpr Operation claimArenaRewardCollection{Put, "/arena/claimReward", withBody};
constexpr Operation crownPopupShown{Put, "/arena/viewCrownUnlockPopup", withBody};

}  // namespace api

constexpr int kFriendsPerPage = 50;

// Asks for page 1 with a limit of 50; the two friend lists differ in nothing but the type.
std::string friendListQuery(const char* type) {
    return toJson(ValueMap{{"type", type}, {"page", 1}, {"limit", kFriendsPerPage}});
}

}  // namespace

// The JSON is the caller's own and goes out unchanged apart from the encryption.
void ServerManager::migrateFBProfile(const std::string& json, const Callback& callback) {
    call(api::migrateFBProfile, json, callback);
}

// Friends.

void ServerManager::getFriendPendingRequest(const Callback& callback) {
    call(api::getFriendPendingRequest, "", callback);
}

void ServerManager::getFriendListIngame(const Callback& callback) {
    call(api::getFriendListIngame, friendListQuery("game"), callback);
}

void ServerManager::getFriendListFacebook(const Callback& callback) {
    call(api::getFriendListFacebook, friendListQuery("facebook"), callback);
}

void ServerManager::getRecentPlayerList(const Callback& callback) { call(api::getRecentPlayerList, "", callback); }

void ServerManager::findFriendList(const std::string& playerId, const Callback& callback) {
    call(api::findFriendList, toJson(ValueMap{{"playerId", playerId}}), callback);
}

void ServerManager::sendFriendRequest(const std::string& friendId, const Callback& callback) {
    // Logged before the call, so the event counts attempts, including those refused for want of a
    // login.
    game().logEvent("friend_request", "add_friend_button", "friend_request");
    call(api::sendFriendRequest, toJson(ValueMap{{"friendId", friendId}}), callback);
}

void ServerManager::ackFriendRequest(const std::string& friendId, bool accept, const Callback& callback) {
    game().logEvent("friend_request", accept ? "accept_friend" : "decline_friend", "friend_request");
    // The decision travels as a number, 1 to accept and 0 to decline, not as a JSON boolean.
    call(api::ackFriendRequest, toJson(ValueMap{{"friendId", friendId}, {"actionType", accept ? 1 : 0}}), callback);
}

void ServerManager::resetPWFNotificationFlag(const Callback& callback) {
    call(api::resetPWFNotificationFlag, "", callback);
}

// Account and settings.

void ServerManager::updateFTUEFlag(int tutorialFlag, const Callback& callback) {
    call(api::updateFTUEFlag, toJson(ValueMap{{"tutorialFlag", tutorialFlag}}), callback);
}

void ServerManager::updateSettings(const std::string& key, bool value, const Callback& callback) {
    // The key itself becomes the property name: "sound" with true is sent as {"sound": true}. One
    // call changes one setting.
    call(api::updateSettings, toJson(ValueMap{{key, value}}), callback);
}

void ServerManager::updatePushId(const std::string& pushId, const Callback& callback) {
    call(api::updatePushId, toJson(ValueMap{{"pushId", pushId}}), callback);
}

void ServerManager::callSupport(int topicId, const std::string& name, const std::string& email,
                                const std::string& message, const Callback& callback) {
    // The device details are added here, so a caller passes just the topic and what the player
    // entered.
    call(api::callSupport,
         toJson(ValueMap{{"topicId", topicId},
                         {"name", name},
                         {"email", email},
                         {"message", message},
                         {"deviceInfo", ZNative::native().getDeviceInfo()},
                         {"buildVersion", ZNative::native().getBuildCode()},
                         {"device", kDeviceType}}),
         callback);
}

void ServerManager::sendComputerStats(const std::string& json, const Callback& callback) {
    call(api::sendComputerStats, json, callback);
}

// An empty string means a request with no body, which `callRestApi` leaves unencrypted.
void ServerManager::deletePlayer(const Callback& callback) { call(api::deletePlayer, "", callback); }

// Sends an empty JSON object. Since "{}" is not an empty string, it is encrypted and sent as a
// body, unlike the "" of `deletePlayer`.
void ServerManager::revokePlayer(const Callback& callback) { call(api::revokePlayer, "{}", callback); }

// Rewards.

void ServerManager::getLuckySpinDetails(int type, const Callback& callback) {
    call(api::getLuckySpinDetails, toJson(ValueMap{{"type", type}}), callback);
}

void ServerManager::claimLuckySpin(const std::string& dailySpinId, const Callback& callback) {
    call(api::claimLuckySpin, toJson(ValueMap{{"dailySpinId", dailySpinId}}), callback);
}

void ServerManager::claimFreeCoins(const std::string& freeCoinId, const Callback& callback) {
    call(api::claimFreeCoins, toJson(ValueMap{{"dailySpinId", freeCoinId}}), callback);
}

void ServerManager::claimLoginReward(const Callback& callback) { call(api::claimLoginReward, "{}", callback); }

void ServerManager::getTaskList(const Callback& callback) { call(api::getTaskList, "", callback); }

void ServerManager::doTaskClaim(const std::string& taskId, const Callback& callback) {
    // The id goes into the path and the body stays empty. An id that `urlPathStep` rejects is
    // answered without a request.
    callForItem(api::doTaskClaim, taskId, callback);
}

void ServerManager::updateTaskCounter(const std::string& type, const Callback& callback) {
    call(api::updateTaskCounter, toJson(ValueMap{{"type", type}}), callback);
}

// Store and inventory.

void ServerManager::verifyIAPProduct(const std::string& productId, const std::string& purchaseToken,
                                     const std::string& txnId, const Callback& callback) {
    // A 400 comes back as UNAUTHORIZED with the message, a lost reply as FAILED with the empty
    // text. The caller can thus tell a refused purchase from one whose outcome is unknown; nothing
    // is sent again from here.
    call(api::verifyIAPProduct,
         toJson(ValueMap{{"productId", productId}, {"purchaseToken", purchaseToken}, {"txnId", txnId}}), callback);
}

void ServerManager::checkForIAPRefund(const Callback& callback) { call(api::checkForIAPRefund, "", callback); }

void ServerManager::iapRefundSuccessfully(const Callback& callback) { call(api::iapRefundSuccessfully, "", callback); }

void ServerManager::getInventoryList(const Callback& callback) { call(api::getInventoryList, "", callback); }

void ServerManager::updateInventoryAdCounter(const std::string& itemId, const Callback& callback) {
    callForItem(api::updateInventoryAdCounter, itemId, callback);
}

void ServerManager::selectInventory(const std::string& itemId, const Callback& callback) {
    callForItem(api::selectInventory, itemId, callback);
}

void ServerManager::purchaseInventory(const std::string& itemId, const Callback& callback) {
    callForItem(api::purchaseInventory, itemId, callback);
}

// Leaderboards and arena.

void ServerManager::getLeaderboard(int type, int pageNumber, int pageSize, const Callback& callback) {
    // Page number and size go out as given, so keeping them in range is up to the caller.
    call(api::getLeaderboard, toJson(ValueMap{{"type", type}, {"pageNumber", pageNumber}, {"pageSize", pageSize}}),
         callback);
}

void ServerManager::getLeaderboardHistory(int type, int pageNumber, const Callback& callback) {
    call(api::getLeaderboardHistory, toJson(ValueMap{{"type", type}, {"pageNumber", pageNumber}}), callback);
}

void ServerManager::getLeaderboardPrizes(bool claimed, const Callback& callback) {
    // Chooses between claimed and unclaimed prizes with a JSON boolean, under one operation.
    // Asking for both at once would therefore send both replies to the later callback.
    call(api::getLeaderboardPrizes, toJson(ValueMap{{"claimed", claimed}}), callback);
}

void ServerManager::claimLeaderboardPrize(const std::string& prizeId, const Callback& callback) {
    // The id travels in the body as "_id", so this uses `call` and needs no path check, unlike the
    // arena claim below.
    call(api::claimLeaderboardPrize, toJson(ValueMap{{"_id", prizeId}}), callback);
}

void ServerManager::getArenaProfile(const Callback& callback) { call(api::getArenaProfile, "", callback); }

void ServerManager::getArenaCrownCollection(const Callback& callback) {
    call(api::getArenaCrownCollection, "", callback);
}

void ServerManager::claimArenaRewardCollection(const std::string& rewardId, const Callback& callback) {
    // The reward's id ends the path, as with tasks and inventory items.
    callForItem(api::claimArenaRewardCollection, rewardId, callback);
}

void ServerManager::crownPopupShown(const Callback& callback) { call(api::crownPopupShown, "", callback); }

}  // namespace ZServer
