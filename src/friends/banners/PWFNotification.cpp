/*
 * Shows a friend's challenge, a reply to one, or the news that a friend is online, and acts on the
 * buttons. The kind of message and its flag choose the layout, the size and the display time, and
 * then which elements are built. Wait and decline are answered at once. Accepting first checks the
 * coins, then whether a table must be left, and only then sends the answer from here.
 */
#include "friends/banners/PWFNotification.h"

#include "friends/Challenges.h"
#include "friends/banners/FriendLimit.h"
#include "friends/room/VersionMismatchPopup.h"
#include "lobby/Stakes.h"
#include "table/ChallengeGameExit.h"
#include "table/GameplayScene.h"

namespace Tarlow {
namespace {

constexpr float kChallengeTime = 15;
constexpr float kOnlineTime = 7;
constexpr float kReplyTime = 3;

constexpr int kLongestName = 14;
constexpr float kNameHeight = 48;

constexpr TextStyle kPrompt{.size = 35, .textColour = kGold, .align = HAlign::Left};
constexpr TextStyle kGameInfo{.size = 30, .textColour = kGold, .align = HAlign::Right};
constexpr TextStyle kLobbyCaption{.size = 22, .align = HAlign::Left, .lineSpacing = -5};
constexpr TextStyle kEntryFee{.size = 30, .align = HAlign::Left, .shrinks = true};

struct Description {
    const char* text;
    TextStyle style;
};

// Gives the words that follow the friend's name. News of a friend online has CHALLENGE_FLAG_NONE
// and so reaches the default.
Description describe(int flag) {
    switch (flag) {
        case CHALLENGE_FLAG_REQUEST: return {"Challenged you", {.size = 30, .align = HAlign::Right}};
        case CHALLENGE_FLAG_DECLINE: return {"Can't play right now", {.size = 30, .align = HAlign::Left}};
        case CHALLENGE_FLAG_WAIT: return {"Asked you to wait for some time", {.size = 25, .align = HAlign::Left}};
        default: return {"is online.", {.size = 30, .align = HAlign::Left}};
    }
}

}  // namespace

// Static, because the base class needs the kind before this object's own members exist. Only a
// request gets the large layout with its answer buttons and 15 seconds; a reply gets the small one
// for 3.
FriendBanner::Kind PWFNotification::kindFor(bool isChallenge, int flag) {
    if (!isChallenge) return {NOTIFICATION_TAG_FRIEND_ONLINE, "PWFNotification", kLarge, kOnlineTime};
    if (flag == CHALLENGE_FLAG_REQUEST) return {NOTIFICATION_TAG_CHALLENGE, "PWFNotification", kLarge, kChallengeTime};
    return {NOTIFICATION_TAG_CHALLENGE, "PWFSubNotification", kSmall, kReplyTime};
}

// The flag is read only for a challenge. Otherwise it is set to CHALLENGE_FLAG_NONE, so that
// describe and addName treat the message as news of a friend online.
PWFNotification::PWFNotification(const ValueMap& message, bool isChallenge)
    : FriendBanner(kindFor(isChallenge, message["flag"].asInt()), message["user"].asMap()),
      message(message),
      isChallenge(isChallenge),
      flag(isChallenge ? message["flag"].asInt() : CHALLENGE_FLAG_NONE) {}

// Name and description are taken first, since both kinds of message have them. The name must not
// reach the base class, which would build it without the length limit used here. A null from the
// part builder passes the element on to the base class.
Node* PWFNotification::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Label", "playerName")) return addName(element);
    if (element.is("Label", "desc")) return addDescription(element);
    if (Node* part = isChallenge ? addChallengePart(element) : addOnlinePart(element)) return part;
    return FriendBanner::CreateCustomLayoutObject(element);
}

Node* PWFNotification::addChallengePart(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "divider")) return add(nineSlice(element), element);
    if (element.is("Rect", "Coins")) return addCoins(element);
    if (element.is("Label", "lobby"))
        return add(label("Lobby\nChallenge", kLobbyCaption.within(element.size)), element);
    if (element.is("Label", "gameInfo")) {
        const char* gameName = table()["rounds"].asInt() == 1 ? "Quick Game" : "Classic Game";
        return add(label(gameName, kGameInfo.within(element.size)), element);
    }
    if (element.is("Label", "entryFee")) {
        // The message carries only the lobby's id, so the fee shown comes from the game's own
        // lobby data.
        const Value lobby = game().getLobby(table()["lobbyId"].asInt());
        return add(label(lobby["displayBet"].asString(), kEntryFee.within(element.size)), element);
    }
    if (element.is("Button2", "accept"))
        return add(greenButton("Accept", &PWFNotification::HD_onAcceptBtnClick, kButtonFontSize), element);
    if (element.is("Button2", "wait"))
        return add(yellowButton("Wait", &PWFNotification::HD_onWaitBtnClick, kButtonFontSize), element);
    if (element.is("Button2", "decline"))
        return add(redButton("Decline", &PWFNotification::HD_onDeclineBtnClick, kButtonFontSize), element);
    return nullptr;
}

Node* PWFNotification::addOnlinePart(const ZLayer::LayoutData& element) {
    if (element.is("Label", "now")) return add(label("Challenge now?", kPrompt.within(element.size)), element);
    if (element.is("Button2", "challenge"))
        return add(greenButton("Challenge", &PWFNotification::HD_onChallengeBtnClick, kButtonFontSize), element);
    return nullptr;
}

// Uses a fixed height of 48 instead of the element's own, and aligns right for a request, as its
// description does.
Node* PWFNotification::addName(const ZLayer::LayoutData& element) {
    const TextStyle style{.size = 40,
                          .box = {element.size.width, kNameHeight},
                          .align = flag == CHALLENGE_FLAG_REQUEST ? HAlign::Right : HAlign::Left,
                          .shrinks = true};
    return add(playersWords(GameController::getTrimmedString(profile["name"].asString(), true, kLongestName), style),
               element);
}

Node* PWFNotification::addDescription(const ZLayer::LayoutData& element) {
    const auto [text, style] = describe(flag);
    return add(label(text, style.within(element.size)), element);
}

Node* PWFNotification::addCoins(const ZLayer::LayoutData& element) {
    Node* coins = add(sprite(element), element);
    // Fits the image to the layout's width by scaling, as the base class does for the close
    // button.
    return scaled(coins, element.size.width / coins->getContentSize().width);
}

void PWFNotification::HD_onChallengeBtnClick(ZLayer::ZButton*) { challengeFriends({profile["_id"].asString()}); }

void PWFNotification::HD_onWaitBtnClick(ZLayer::ZButton*) {
    answerChallenge(challengeId(), CHALLENGE_FLAG_WAIT);
    slideOut();
}

void PWFNotification::HD_onDeclineBtnClick(ZLayer::ZButton*) {
    answerChallenge(challengeId(), CHALLENGE_FLAG_DECLINE);
    slideOut();
}

// Takes one of three ways after the banner has started to leave: missing coins, leaving a table,
// or accepting directly. Holding exactly the stake is enough: for a stake of 500, 500 coins pass
// and 499 do not.
void PWFNotification::HD_onAcceptBtnClick(ZLayer::ZButton* acceptButton) {
    const int lobbyId = table()["lobbyId"].asInt();
    const int stake = game().getReqCoinsForLobby(lobbyId);
    game().setIntegerForKey("lobbyId", lobbyId);
    // The banner stays on screen while it slides out, so the button is turned off to keep a second
    // press from accepting again.
    acceptButton->setEnabled(false);
    slideOut();

    if (playerNumber(PlayerDetailVO::kCoins) < stake) return showMissingCoins(stake);
    if (auto* running = currentSceneAs<GameplayScene>()) return askToLeaveTable(*running);
    acceptChallenge(challengeId(), table()["privateCode"].asString());
}

void PWFNotification::showMissingCoins(int stake) {
    // At an online table a second banner gives the news and the game goes on; elsewhere the player
    // is offered the missing coins.
    if (isAtOnlineTable()) return make<FriendLimit>(false)->slideIn();
    offerMissingCoins(stake, "out_of_coins_challenege_accept");
}

// Sends no acceptance itself. It leaves the room code and challenge id in the store, then either
// lets the scene accept or opens the exit question. The code goes under challengePrivateCode, not
// the privateCode key that acceptChallenge uses, so the two must not be mixed up.
void PWFNotification::askToLeaveTable(GameplayScene& running) {
    // Said now, before the player gives up a game for a room that would refuse them.
    if (message["message"].asString() == "version_mismatch") {
        openPopup<VersionMismatchPopup>(message["isOlderVersion"].asBool());
        return;
    }
    game().setStringForKey("challengePrivateCode", table()["privateCode"].asString());
    game().setStringForKey("challengeId", challengeId());
    // A game that has ended costs nothing to leave, so there is nothing to ask.
    if (running.isGameOver()) return running.acceptChallenge();
    // The stake is that of the game being left, not of the challenge.
    openPopup<ChallengeGameExit>(game().getReqCoinsForLobby(running.getLobbyId()));
}

}  // namespace Tarlow
