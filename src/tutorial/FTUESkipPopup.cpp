/*
 * Asks for confirmation before the tutorial is left, then logs the skip, records it and goes to a
 * lobby. The slots and the handlers are named crosswise: the answer that skips sits in `resume`
 * and calls the exit handler, while the one that stays sits in `exit`.
 */
#include "tutorial/FTUESkipPopup.h"

#include "tutorial/NewFTUEGamePlay.h"
#include "tutorial/TutorialProgress.h"

using namespace Tarlow;

namespace {

constexpr const char* kAnalyticsName = "FTUESkipPopup";

}  // namespace

Dialog::Content FTUESkipPopup::describe() {
    // The green button skips, and is the only one whose click is logged.
    return {.title = "SKIP TUTORIAL",
            .message = "Are you sure you want to skip the tutorial?",
            .resume = {"Yes, Please", handler(&FTUESkipPopup::HD_onExitBtnClick), kAnalyticsName},
            .exit = {"No, Thanks", handler(&FTUESkipPopup::HD_onResumeBtnClick)}};
}

void FTUESkipPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    Dialog::AssetsLoaded();
}

void FTUESkipPopup::HD_onExitBtnClick(ZLayer::ZButton*) {
    close();
    const auto* table = currentSceneAs<NewFTUEGamePlay>();
    // From the settings, away from the tutorial's table or unable to play online, the player
    // leaves with neither a log entry nor a change of the flag.
    if (fromSettings || !table || !canPlayOnline()) return leaveForMainLobby();
    table->sendEventLog(true);
    if (tutorialFlag() == TUTORIAL_FLAG_UNDECIDED) recordTutorialFlag(TUTORIAL_FLAG_DONE);
    leaveForQuickLobby();
}
