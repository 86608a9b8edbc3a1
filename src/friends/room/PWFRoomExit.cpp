/*
 * Asks whether to leave the room; "Leave" sends the room's table id with EMIT_LEAVE_ROOM and then
 * waits, so this code never closes the dialog itself.
 */
#include "friends/room/PWFRoomExit.h"

#include "core/screen/Waiting.h"

namespace Tarlow {

Dialog::Content PWFRoomExit::describe() {
    return {.analyticsName = "PWFRoomExit",
            .title = "LEAVE ROOM",
            .message = "Are you sure you want to leave this room?",
            .resume = {"Cancel"},
            .exit = {"Leave", handler(&PWFRoomExit::HD_onExitBtnClick)}};
}

void PWFRoomExit::HD_onExitBtnClick(ZLayer::ZButton*) { emitAndWait(EMIT_LEAVE_ROOM, {{"tableId", tableId}}); }

}  // namespace Tarlow
