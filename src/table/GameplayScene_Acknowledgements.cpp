/*
 * Turns the server's answers to the table's own messages into changes of the scene. One listener
 * splits each answer into status and data, then picks the reaction by the emit it answers.
 * Balances and level values go into the player's details first, and the widgets that show them are
 * refreshed afterwards. A leave spans several steps: leaveGameByEmit sets isLeaveAsked and raises
 * the overlay, and the answer leads to the lobby, to an accepted challenge, or back to the table.
 */
#include "core/screen/Waiting.h"
#include "friends/Challenges.h"
#include "friends/banners/FriendLimit.h"
#include "lobby/Hud.h"
#include "rewards/LevelUp.h"
#include "server/SocketManager.h"
#include "table/GameplayScene.h"
#include "table/OnlineGame.h"
#include "table/PlayerProfileWidget.h"
#include "table/remaining/RemainingCardsCounter.h"

namespace Tarlow {
namespace {

using Player = PlayerDetailVO;

/// What the answer leaves out stays as it is.
void takeOver(Player& player, const Value& data, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (data.has(key)) player.setValueFor(key, data[key].asInt());
    }
}

}  // namespace

void GameplayScene::onSocketAckListener(Emit emit, const std::string& json) {
    const ValueMap answer = readMessage(json);
    const int status = answer["status"].asInt();
    const Value& data = answer["data"];
    const bool isOk = status == kAckOk;

    switch (emit) {
        case EMIT_JOIN_ROOM: return onJoinAnswered(isOk, data);
        case EMIT_FIRST_GAME:
        case EMIT_TABLE_INIT:
            if (isOk && data.has("tableId")) return onTableJoined(data, emit == EMIT_FIRST_GAME);
            // A resumed game is described by an event that follows, and a finished one by its points alone.
            if (isOk && !data.has("pointsTable")) return;
            if (!isOk) game().createToastMsg("Something went wrong!");
            popups().dismissThis(POPUP_ID_RECONNECT);
            // askForSeat gives up when it finds this state, so a search still waiting on its timer
            // cannot take a seat on the way out.
            curState = TABLE_STATE_LEAVING;
            return leaveForMainLobby();
        case EMIT_FRIEND_REQUEST:
        case EMIT_FRIEND_ACK:
            if (status == kAckRefused && data["message"].asString() == "friend_limit_reached")
                FriendLimit::showLimitReached(BannerRow::Lower);
            return;
        case EMIT_CHALLENGE_ACK: return onChallengeAnswered(status, data);
        case EMIT_LEAVE_GAME:
            if (isOk) return onTableLeft();
            return handTableBack();
        case EMIT_LEVEL_CLAIM:
            if (isOk) onLevelClaimed(data);
            return;
        case EMIT_AUTO_TURN:
            if (isOk) return onAutoTurnListener(json);
            return autoPlayLayer->setVisible(false);
        case EMIT_SEND_GIFT:
            if (status == kAckRefused) return game().createToastMsg("You do not have enough coins/cash!");
            return onGiftPaid(data);
        case EMIT_BUY_REMAINING_CARDS:
            takeOver(*game().playerVO, data, {Player::kCash});
            return remainingCardsLayer->updateTheRemainingCardsWidget(data.asMap());
        default: return;
    }
}

void GameplayScene::onTableJoined(const Value& data, bool asFirstGame) {
    // HD_onQuitBtnClick sends this id with a leave, so it is stored even when the answer brings no
    // players.
    tableId = data["tableId"].asString();
    if (!data.has("players")) return;
    refreshPlayerData(data["players"].asVector());
    if (asFirstGame) isFirstGame = true;
}

void GameplayScene::onTableLeft() {
    // The challenge is answered only after the seat here is given up. onChallengeAnswered then
    // asks to join the friend's room, so the player has to wait once more.
    if (challengeAccepted) {
        waitForSocketAnswer();
        answerChallenge(game().getStringForKey("challengeId"), CHALLENGE_FLAG_ACCEPT);
    } else if (curState != TABLE_STATE_RESULT) {
        leaveForMainLobby();
    } else {
        handTableBack();
    }
}

/// After a leave that was refused, or that the result overtook. A challenge that it was for is given up: a later exit
/// leads home.
void GameplayScene::handTableBack() {
    // Reading and clearing the flag in one step lets a second answer find nothing to undo. Without
    // a leave under way, the loader and the challenge stay untouched.
    if (!std::exchange(isLeaveAsked, false)) return;
    showLoader(false);
    challengeAccepted = false;
}

void GameplayScene::onLevelClaimed(const Value& data) {
    Player& user = *game().playerVO;
    // Both old values must be read before takeOver overwrites them, because the progress bar is
    // given them as well as the new gain.
    const int oldEndXp = user.getIntValueFor(Player::kEndXp);
    const int oldXp = user.getIntValueFor(Player::kXp);
    takeOver(user, data, {Player::kLevel, Player::kStartXp, Player::kEndXp, Player::kXp});
    openPopup<LevelUp>(data["level"].asInt(), data["reward"]["coins"].asInt(), data["reward"]["cash"].asInt());
    hud().updateProgressbar(xpGained(), true, oldEndXp, oldXp);
}

void GameplayScene::onGiftPaid(const Value& data) {
    takeOver(*game().playerVO, data, {Player::kCoins, Player::kCash});
    // Without a seat of one's own there is no widget to refresh, and mySeatIndex must not be used
    // as an index.
    if (!isSeat(mySeatIndex)) return;
    takeOver(*game().seatedPlayer(mySeatIndex), data, {Player::kCoins, Player::kCash});
    playerWidgets[mySeatIndex]->UpdateCoinAndCash();
}

}  // namespace Tarlow
