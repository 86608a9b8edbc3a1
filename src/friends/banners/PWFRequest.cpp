/*
 * Shows a friend request for seven seconds and sends the player's choice to the server. Both
 * buttons lead to answer, which logs, emits and slides the banner out. If the time runs out first,
 * nothing is sent.
 */
#include "friends/banners/PWFRequest.h"

#include "server/SocketManager.h"
#include "table/GameplayScene.h"

namespace Tarlow {
namespace {

constexpr float kDisplayTime = 7;
constexpr TextStyle kDescription{.size = 28, .align = HAlign::Left};

}  // namespace

PWFRequest::PWFRequest(ValueMap profile)
    : FriendBanner({NOTIFICATION_TAG_FRIEND_REQUEST, "PWFRequest", kLarge, kDisplayTime}, std::move(profile)) {}

Node* PWFRequest::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Label", "desc"))
        return add(label("has sent a friend request", kDescription.within(element.size)), element);
    if (element.is("Button2", "accept"))
        return add(greenButton("Accept", &PWFRequest::HD_onAcceptBtnClick, kButtonFontSize), element);
    if (element.is("Button2", "decline"))
        return add(redButton("Decline", &PWFRequest::HD_onDeclineBtnClick, kButtonFontSize), element);
    return FriendBanner::CreateCustomLayoutObject(element);
}

// Accepting sends the sender's id as friendId with actionType 1, declining the same with 0. The
// log uses words for the choice instead of numbers.
void PWFRequest::answer(FriendAction action) {
    ValueMap payload{{"friendId", profile["_id"].asString()}, {"actionType", action}};
    const char* choice = action == FRIEND_ACTION_ACCEPT ? "accept_friend" : "decline_friend";
    game().logEvent("friend_request", choice, "friend_request");
    // Only a gameplay scene has a table to name, so elsewhere the payload goes without tableId.
    if (const auto* table = currentSceneAs<GameplayScene>()) payload["tableId"] = table->getTableId();
    sockets().emit(EMIT_FRIEND_ACK, payload);
    slideOut();
}

}  // namespace Tarlow
