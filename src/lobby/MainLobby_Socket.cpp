// What the service pushes to the lobby, and its answers to what the lobby and its popups emit.
#include "core/screen/Waiting.h"
#include "friends/FriendTypes.h"
#include "friends/banners/FriendLimit.h"
#include "friends/banners/PWFNotification.h"
#include "friends/banners/PWFRequest.h"
#include "friends/banners/PWFSubNotification.h"
#include "friends/hub/PWFPopup.h"
#include "friends/room/PWFMatchMaking.h"
#include "friends/room/VersionMismatchPopup.h"
#include "lobby/Hud.h"
#include "lobby/MainLobby.h"
#include "lobby/ResumeTable.h"
#include "lobby/Stakes.h"
#include "rewards/LevelUp.h"
#include "server/ServerManager.h"
#include "table/OnlineGame.h"

namespace Tarlow {
namespace {

// Handles what the server sends to the lobby. Answers to emits arrive in onSocketAckListener,
// which unpacks the message and picks a handler by the emit it belongs to; pushed events have
// listeners of their own. Accepting a challenge takes two answers: the first emits a join with the
// stored private code, and the answer to that moves on to matchmaking. Handlers that change the
// profile do so before refreshing the display, which reads from it.
constexpr const char* kRoomIsGone = "Can't join since room does not exist!";

void refreshFriendsTab(TabType tab) {
    // Does nothing when the friends hub is not open.
    if (PWFPopup* hub = PWFPopup::current()) hub->refreshTab(tab);
}

void reportVersionMismatch(const Value& refusal) {
    openPopup<VersionMismatchPopup>(refusal["isOlderVersion"].asBool());
}

void onJoinRoomAck(int status, const Value& data) {
    if (status == kAckOk && !data.isNull()) {
        RoomDetails room = RoomDetails::from(data);
        // The code comes from local storage, where it was put before the join, and not from the
        // answer.
        room.privateCode = game().getStringForKey("privateCode");
        goTo<PWFMatchMaking>(std::move(room));
        return;
    }
    // An accepted join without data ends up here too; with no known reason in it, it just takes
    // the loader down.
    const std::string reason = data["message"].asString();
    if (reason == "room_delete") game().createToastMsg(kRoomIsGone);
    if (reason == "room_full") game().createToastMsg("Can't join since room is full!");
    if (reason == "version_mismatch") reportVersionMismatch(data);
    if (reason == "not_enough_coins") {
        // Without a lobby id in the refusal the stake is unknown and goes in as 0.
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
            refreshFriendsTab(TAB_TYPE_REQUESTS);
        }
        showLoader(false);
    } else if (status == kAckOk && !data.isNull()) {
        if (data["flag"].asInt() == CHALLENGE_FLAG_ACCEPT) {
            // The loader is not taken down on this path, since the join is still to be answered;
            // onJoinRoomAck deals with it.
            emitAndWait(EMIT_JOIN_ROOM, ValueMap{{"privateCode", game().getStringForKey("privateCode")}});
        }
        // Reached for any flag, so the list of requests is brought up to date whether or not the
        // challenge was accepted.
        refreshFriendsTab(TAB_TYPE_REQUESTS);
    }
}

void onLevelClaimed(const Value& data) {
    for (const char* key :
         {PlayerDetailVO::kLevel, PlayerDetailVO::kStartXp, PlayerDetailVO::kEndXp, PlayerDetailVO::kXp}) {
        // A field that is missing or not a number leaves the profile's value as it was.
        if (data[key].isNumber()) game().playerVO->setValueFor(key, data[key].asInt());
    }
    // Comes after the profile is updated, so the display picks up the new level. The popup below
    // opens even if there is no Hud.
    if (Hud::getObject()) hud().refreshComponents();
    openPopup<LevelUp>(data["level"].asInt(), data["reward"]["coins"].asInt(), data["reward"]["cash"].asInt());
}

}  // namespace

void MainLobby::onSocketAckListener(Emit emit, const std::string& json) {
    const ValueMap answer = readMessage(json);
    const int status = answer["status"].asInt();
    const Value& data = answer["data"];
    switch (emit) {
        case EMIT_JOIN_ROOM: return onJoinRoomAck(status, data);
        case EMIT_FRIEND_ACK: return onFriendAck(status, data);
        case EMIT_CHALLENGE_ACK: return onChallengeAck(status, data);
        // The status is not looked at: the lobby starts over after leaving, whatever the answer.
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
    // Refreshed for any status, but only with the friends popup on top. The check of the refusal
    // comes afterwards.
    if (top && top->getPopupId() == POPUP_ID_PWF) refreshFriendsTab(TAB_TYPE_GAME_FRIENDS);
    if (status != kAckRefused || data["message"].asString() != "friend_limit_reached") return;
    FriendLimit::showLimitReached(BannerRow::Lower);
}

/// Starts the lobby afresh, on a fresh profile.
void MainLobby::rebuild() { server().getProfile(whileAlive(this, &MainLobby::onProfileFetched)); }

// The error code is ignored on purpose of the signature alone: the lobby restarts even after a
// failed fetch, with the profile it has.
void MainLobby::onProfileFetched(ErrorCode) { goTo<MainLobby>(false); }

void MainLobby::onFrdChallengeReqListener(const std::string& json) {
    if (scenes().getCurrentScene() != this || playerFlag(PlayerDetailVO::kIsPendingDeletion)) return;
    // An invitation that arrives under one of these popups is dropped, not kept for later.
    if (isOpen(POPUP_ID_IAP) || isOpen(POPUP_ID_REJOIN) || isOpen(POPUP_ID_LEVEL_UP) || isOpen(POPUP_ID_UPDATE)) return;
    make<PWFNotification>(readMessage(json), true)->slideIn();
}

void MainLobby::onFriendOnline(const std::string& json) {
    if (scenes().getCurrentScene() != this || playerFlag(PlayerDetailVO::kIsPendingDeletion)) return;
    // Held by value because the parsed message is a temporary that ends with this statement; a
    // reference into it would be left dangling.
    const Value data = readMessage(json)["data"];
    // Unlike an invitation, this banner gives way to any open popup. It is also left out while the
    // friend's challenge time is not 0.
    if (popups().getTopPopup() || data["user"]["challengeRemainingTime"].asInt() != 0) return;
    make<PWFNotification>(data.asMap(), false)->slideIn();
}

void MainLobby::onFrdSendReqListener(const std::string& json) {
    const Value data = readMessage(json)["data"];
    make<PWFRequest>(data["friendProfile"].asMap())->slideIn();
}

void MainLobby::onFrdAckReqListener(const std::string& json) {
    const Value data = readMessage(json)["data"];
    if (scenes().getCurrentScene() != this || isOpen(POPUP_ID_IAP)) return;
    // Other outcomes of a friend request, such as one that was not accepted, bring no banner.
    if (data["actionType"].asInt() != FRIEND_ACTION_ACCEPT) return;
    const int underTopPopup = static_cast<int>(popups().getPopupStack().size());
    make<PWFSubNotification>(data["friendProfile"].asMap())->slideIn(BannerRow::Upper, underTopPopup);
}

void MainLobby::onNotificationBadgeListener(const std::string& json) {
    const std::string type = readMessage(json)["data"]["type"].asString();
    if (type != "task" && type != "pwf") return;
    // The flag goes into the profile first, because the refresh below takes no argument and learns
    // of the badge from there.
    game().playerVO->setValueFor(
        type == "task" ? PlayerDetailVO::kIsTaskNotification : PlayerDetailVO::kIsPlayWithFriendsNotification, true);
    updateUIFromGetProfile();
}

void MainLobby::onRejoinRoomListener(const std::string& json) {
    showLoader(false);
    const Value data = readMessage(json)["data"];
    // The mode comes from the stored profile, the rounds and the lobby from the message.
    logModeStatus(playerNumber(PlayerDetailVO::kMode), data["rounds"].asInt(), data["lobbyId"].asInt(), "_resume");
    resumeRunningGame(data.asMap());
}

void MainLobby::onRejoinMatchMakingListener(const std::string& json) {
    showLoader(false);
    // Copied before the unfinished game is forgotten, so the id is still at hand for
    // resumeMatchMaking.
    const std::string roomId = playerText(PlayerDetailVO::kTableId);
    game().playerVO->forgetUnfinishedGame();
    resumeMatchMaking(readMessage(json)["data"].asMap(), roomId);
}

}  // namespace Tarlow
