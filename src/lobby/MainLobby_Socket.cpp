// What the service pushes to the lobby, and its answers to what the lobby and its popups emit.
#include "engine/io/Json.h"
#include "framework/NotYetBuilt.h"
#include "lobby/Hud.h"
#include "lobby/MainLobby.h"
#include "lobby/ResumeTable.h"
#include "lobby/Stakes.h"
#include "rewards/LevelUp.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"

namespace Tarlow {
namespace {

constexpr int kRequestAccepted = 1;
constexpr int kChallengeAccepted = 4;
constexpr int kInGameFriendsTab = 1;
constexpr int kRequestsTab = 3;
constexpr BannerPlace kFriendLimitPlace{.depth = 325};
constexpr const char* kRoomIsGone = "Can't join since room does not exist!";

Value parsed(const std::string& json) { return parseJson(json).value_or(Value{}); }

void refreshFriendsTab(int tab) {
    if (popups().getPopupWithId(POPUP_ID_PWF)) notYetBuilt("PWFPopup", tab);  // refreshTab
}

void reportVersionMismatch(const Value& refusal) {
    notYetBuilt("VersionMismatchPopup", refusal["isOlderVersion"].asBool());
}

void onJoinRoomAck(int status, const Value& data) {
    if (status == kAckOk && !data.isNull()) {
        return notYetBuilt("PWFMatchMaking", data["tableId"].asString(), game().getStringForKey("privateCode"), false,
                           data["lobbyId"].asInt(), data["rounds"].asInt(), false, data["players"].asVector(), false);
    }
    const std::string reason = data["message"].asString();
    if (reason == "room_delete") game().createToastMsg(kRoomIsGone);
    if (reason == "room_full") game().createToastMsg("Can't join since room is full!");
    if (reason == "version_mismatch") reportVersionMismatch(data);
    if (reason == "not_enough_coins") {
        const int stake = data.has("lobbyId") ? game().getReqCoinsForLobby(data["lobbyId"].asInt()) : 0;
        offerMissingCoins(stake, "out_of_coins_join_room");
    }
    showLoader(false);
}

void onChallengeAck(int status, const Value& data) {
    if (status == kAckRefused) {
        const std::string reason = data["message"].asString();
        if (reason == "version_mismatch") reportVersionMismatch(data);
        if (reason == "user_remove_friend") {
            game().createToastMsg(kRoomIsGone);
            refreshFriendsTab(kRequestsTab);
        }
        showLoader(false);
    } else if (status == kAckOk && !data.isNull()) {
        if (data["flag"].asInt() == kChallengeAccepted) {
            showLoader(true);
            sockets().emit(EMIT_JOIN_ROOM, ValueMap{{"privateCode", game().getStringForKey("privateCode")}});
        }
        refreshFriendsTab(kRequestsTab);
    }
}

void onLevelClaimed(const Value& data) {
    for (const char* key :
         {PlayerDetailVO::kLevel, PlayerDetailVO::kStartXp, PlayerDetailVO::kEndXp, PlayerDetailVO::kXp}) {
        game().playerVO->setValueFor(key, data[key].asInt());
    }
    if (Hud::getObject()) hud().refreshComponents();
    openPopup<LevelUp>(data["level"].asInt(), data["reward"]["coins"].asInt(), data["reward"]["cash"].asInt());
}

void logResume(int mode, int rounds, int lobbyId) {
    const std::string kind = mode == GAME_MODE_FRIENDS ? "pwf_" : mode == GAME_MODE_QUICK ? "quick_" : "classic_";
    const std::string length = mode != GAME_MODE_FRIENDS ? "" : rounds == kClassicRounds ? "classic_" : "quick_";
    game().logEvent(kind + "mode_status", kind + length + std::to_string(lobbyId) + "_resume", kind + "mode_status");
}

}  // namespace

void MainLobby::onSocketAckListener(Emit emit, const std::string& json) {
    const Value answer = parsed(json);
    const int status = answer["status"].asInt();
    const Value& data = answer["data"];
    switch (emit) {
        case EMIT_JOIN_ROOM: return onJoinRoomAck(status, data);
        case EMIT_FRIEND_ACK: return onFriendAck(status, data);
        case EMIT_CHALLENGE_ACK: return onChallengeAck(status, data);
        case EMIT_LEAVE_GAME: return rebuild();
        case EMIT_TABLE_INIT:
            // A game that can be resumed comes as an event instead.
            if (status == kAckRefused || (status == kAckOk && !data.isNull())) rebuild();
            return;
        case EMIT_LEVEL_CLAIM:
            if (status == kAckOk) onLevelClaimed(data);
            return;
        default: return;
    }
}

void MainLobby::onFriendAck(int status, const Value& data) {
    const ZLayer::ZPopup* top = popups().getTopPopup();
    if (top && top->getPopupId() == POPUP_ID_PWF) refreshFriendsTab(kInGameFriendsTab);
    if (status != kAckRefused || data["message"].asString() != "friend_limit_reached") return;
    game().logEvent("friend_request", "limit_reached", "friend_request");
    notYetBuilt("FriendLimit", true, kSmallBannerSize, kFriendLimitPlace);  // showFriendBanner
}

/// Starts the lobby afresh, on a fresh profile.
void MainLobby::rebuild() { server().getProfile(whileAlive(this, &MainLobby::onProfileFetched)); }

void MainLobby::onProfileFetched(ErrorCode) { goTo<MainLobby>(false); }

void MainLobby::onFrdChallengeReqListener(const std::string& json) {
    if (scenes().getCurrentScene() != this || playerFlag(PlayerDetailVO::kIsPendingDeletion)) return;
    if (isOpen(POPUP_ID_IAP) || isOpen(POPUP_ID_REJOIN) || isOpen(POPUP_ID_LEVEL_UP) || isOpen(POPUP_ID_UPDATE)) return;
    notYetBuilt("PWFNotification", parsed(json).asMap(), true, kLargeBannerSize);  // showFriendBanner
}

void MainLobby::onFriendOnline(const std::string& json) {
    if (scenes().getCurrentScene() != this || playerFlag(PlayerDetailVO::kIsPendingDeletion)) return;
    const Value data = parsed(json)["data"];
    if (popups().getTopPopup() || data["user"]["challengeRemainingTime"].asInt() != 0) return;
    notYetBuilt("PWFNotification", data.asMap(), false, kLargeBannerSize);  // showFriendBanner
}

void MainLobby::onFrdSendReqListener(const std::string& json) {
    const Value data = parsed(json)["data"];
    notYetBuilt("PWFRequest", data["friendProfile"].asMap(), true, kLargeBannerSize);  // showFriendBanner
}

void MainLobby::onFrdAckReqListener(const std::string& json) {
    const Value data = parsed(json)["data"];
    if (scenes().getCurrentScene() != this || isOpen(POPUP_ID_IAP)) return;
    if (data["actionType"].asInt() != kRequestAccepted) return;
    const BannerPlace underTopPopup{.zOrder = static_cast<int>(popups().getPopupStack().size())};
    // showFriendBanner
    notYetBuilt("PWFSubNotification", data["friendProfile"].asMap(), true, kSmallBannerSize, underTopPopup);
}

void MainLobby::onNotificationBadgeListener(const std::string& json) {
    const std::string type = parsed(json)["data"]["type"].asString();
    if (type != "task" && type != "pwf") return;
    game().playerVO->setValueFor(
        type == "task" ? PlayerDetailVO::kIsTaskNotification : PlayerDetailVO::kIsPlayWithFriendsNotification, true);
    updateUIFromGetProfile();
}

void MainLobby::onRejoinRoomListener(const std::string& json) {
    showLoader(false);
    const Value data = parsed(json)["data"];
    logResume(playerNumber(PlayerDetailVO::kMode), data["rounds"].asInt(), data["lobbyId"].asInt());
    resumeRunningGame(data.asMap());
}

void MainLobby::onRejoinMatchMakingListener(const std::string& json) {
    showLoader(false);
    const std::string roomId = playerText(PlayerDetailVO::kTableId);
    game().playerVO->forgetUnfinishedGame();
    resumeMatchMaking(parsed(json)["data"].asMap(), roomId);
}

}  // namespace Tarlow
