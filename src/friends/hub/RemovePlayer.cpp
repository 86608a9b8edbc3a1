/*
 * Asks for confirmation and then ends a friendship over the socket. The dialog keeps its own copy
 * of the friend's id, so it does not depend on the row that opened it.
 */
#include "friends/hub/RemovePlayer.h"

#include "friends/FriendTypes.h"
#include "friends/hub/PWFPopup.h"
#include "server/SocketManager.h"

namespace Tarlow {

Dialog::Content RemovePlayer::describe() {
    return {.analyticsName = "RemovePlayer_popup",
            .title = "REMOVE PLAYER",
            .message = "Do you want to remove player as your friend?",
            .resume = {.caption = "Cancel", .analyticsName = "RemovePlayer"},
            .exit = {"Remove", handler(&RemovePlayer::HD_onExitBtnClick)}};
}

void RemovePlayer::HD_onExitBtnClick(ZLayer::ZButton*) {
    game().logEvent("friend_request", "remove_friend", "friend_request");
    // The main lobby takes the acknowledgement, and has the list fetched again.
    sockets().emit(EMIT_FRIEND_ACK, {{"friendId", friendId}, {"actionType", FRIEND_ACTION_DECLINE}});
    // A removed friend must not stay among those to be challenged. The hub may already be closed.
    if (PWFPopup* hub = PWFPopup::current()) hub->deSelectFriendInList(friendId);
    close();
}

}  // namespace Tarlow
