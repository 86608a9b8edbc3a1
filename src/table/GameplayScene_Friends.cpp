// Friends' news at the table, and the way from it to a friend's room: leave, accept the challenge, join.
#include "friends/banners/PWFNotification.h"
#include "friends/banners/PWFRequest.h"
#include "friends/banners/PWFSubNotification.h"
#include "friends/room/PWFMatchMaking.h"
#include "server/SocketManager.h"
#include "table/GameplayScene.h"
#include "table/OnlineGame.h"

namespace Tarlow {
namespace {

/// The screen's height when it is 16:9 or wider.
constexpr float kShortestHeight = 1080;

/// A banner lies over the upper seat beside it, as a whole. A taller screen has more room above the seats, which stand
/// as far from its middle as ever; the banner comes down with them.
void slideInOverSeat(FriendBanner* banner) {
    banner->slideIn(BannerRow::Lower);
    const float extraHeight = std::max(visibleSize().height - kShortestHeight, 0.f);
    banner->setPosition(banner->getPosition() - Vec2{0, extraHeight / 2});
}

/// The table tells only of those who sit at it.
template <class Banner>
void showIfSeated(const Value& friendProfile) {
    for (const auto& player : game().gamePlayers) {
        if (player->getStrValueFor(PlayerDetailVO::kId) == friendProfile[PlayerDetailVO::kId].asString())
            slideInOverSeat(make<Banner>(player->getVO()));
    }
}

}  // namespace

/// Also after the search and after a rejoin, in case a lobby has taken these slots in between.
void GameplayScene::listenToFriends() {
    sockets().challengeRequestListener.assign(this, &GameplayScene::onFrdChallengeReqListener);
    sockets().frdSendRequestListener.assign(this, &GameplayScene::onFrdSendReqListener);
    sockets().frdAckRequestListener.assign(this, &GameplayScene::onFrdAckReqListener);
}

void GameplayScene::onFrdChallengeReqListener(const std::string& json) {
    slideInOverSeat(make<PWFNotification>(readMessage(json), true));
}

void GameplayScene::onFrdSendReqListener(const std::string& json) {
    const ValueMap message = readMessage(json);
    showIfSeated<PWFRequest>(message["data"]["friendProfile"]);
}

void GameplayScene::onFrdAckReqListener(const std::string& json) {
    const ValueMap message = readMessage(json);
    const Value& data = message["data"];
    if (data["actionType"].asInt() == FRIEND_ACTION_ACCEPT) showIfSeated<PWFSubNotification>(data["friendProfile"]);
}

void GameplayScene::acceptChallenge() {
    challengeAccepted = true;
    leaveGameByEmit();
}

void GameplayScene::onChallengeAnswered(int status, const Value& data) {
    if (status == kAckOk && data["flag"].asInt() == CHALLENGE_FLAG_ACCEPT)
        sockets().emit(EMIT_JOIN_ROOM, {{"privateCode", game().getStringForKey("challengePrivateCode")}});
    if (status != kAckRefused) return;
    if (data["message"].asString() == "user_remove_friend")
        game().createToastMsg("Can't join since room does not exist!");
    leaveForMainLobby();
}

void GameplayScene::onJoinAnswered(bool isJoined, const Value& data) {
    if (isJoined) {
        // The answer need not repeat what the player was invited with.
        RoomDetails room = RoomDetails::from(data);
        room.privateCode = game().getStringForKey(challengeAccepted ? "challengePrivateCode" : "privateCode");
        room.lobbyId = challengeAccepted ? game().getIntegerForKey("lobbyId") : lobbyId;
        room.matchmakingStarted = false;
        if (!challengeAccepted) game().setStringForKey("challengePrivateCode", privateCode);
        goTo<PWFMatchMaking>(std::move(room));
        return;
    }
    showLoader(false);
    // The seat here is given up already.
    if (challengeAccepted) leaveForMainLobby();
}

}  // namespace Tarlow
