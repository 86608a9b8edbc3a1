/*
 * Offers the way back to a table that the profile still names. With `viewResult` set it asks for
 * the result and closes with the points table; otherwise it asks to rejoin or to leave.
 */
#include "lobby/RejoinPopup.h"

#include "core/screen/Waiting.h"
#include "engine/base/Strings.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/ResumeTable.h"
#include "server/SocketManager.h"

namespace Tarlow {
namespace {

const char* modeName() {
    switch (playerNumber(PlayerDetailVO::kMode)) {
        // A mode other than these two, including an unknown one, reads as "Quick".
        case GAME_MODE_CLASSIC: return "Classic";
        case GAME_MODE_FRIENDS: return "Private";
        default: return "Quick";
    }
}

}  // namespace

Dialog::Content RejoinPopup::describe() {
    const auto onReconnect = handler(&RejoinPopup::HD_onReconnectBtnClick);
    // A finished match cannot be left, so its popup gets an empty exit choice.
    return {.title = viewResult ? "Previous Result" : "Resume Game",
            .message = formatted(viewResult ? "Your previous %s match has ended." : "You have a %s match going on.",
                                 modeName()),
            .messageStyle = {.size = 45, .outline = {kBlack, 1}},
            .resume = {viewResult ? "View Result" : "Resume", onReconnect, analyticsName()},
            .exit = viewResult ? Choice{} : Choice{"Exit", handler(&RejoinPopup::HD_onExitBtnClick)},
            .buttonFontSize = 45};
}

void RejoinPopup::AssetsLoaded() {
    // Logged here because describe() sets no analyticsName.
    logPopupShown(analyticsName());
    Dialog::AssetsLoaded();
}

void RejoinPopup::HD_onReconnectBtnClick(ZLayer::ZButton*) {
    if (viewResult) {
        sockets().emit(EMIT_VIEW_RESULT);
        // Takes the first entry of the points table and passes it on as JSON text.
        const Value& pointsTable = game().playerVO->getVO()[PlayerDetailVO::kPointsTable].at(0);
        return close(ZLayer::ZSerialisationUtil::getStringFromValueMap(pointsTable.asMap()));
    }
    close();
    emitAndWait(EMIT_TABLE_INIT, unfinishedTable());
}

// Does not close the popup; that is left to the handling of the service's answer.
void RejoinPopup::HD_onExitBtnClick(ZLayer::ZButton*) { sockets().emit(EMIT_LEAVE_GAME, unfinishedTable()); }

}  // namespace Tarlow
