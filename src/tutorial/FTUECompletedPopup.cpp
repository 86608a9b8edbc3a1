/*
 * Closes the tutorial with a message and one button, which leads on to the quick lobby or back to
 * the main one. The tutorial flag is written when the popup loads, not on the click, so a player
 * who quits at this point is already recorded. The click then chooses the way by that same flag.
 */
#include "tutorial/FTUECompletedPopup.h"

#include "server/SocketManager.h"
#include "tutorial/TutorialProgress.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor ftueCompletepopupAssetList{.plistList = {"BidSelectPopup/BidSelectPopup.plist"}};

constexpr const char* kAnalyticsName = "FTUECompletedPopup";
constexpr TextStyle kMessage{.size = 50, .lineSpacing = -14};

}  // namespace

FTUECompletedPopup::FTUECompletedPopup(bool fromSettings)
    : GamePopup(ftueCompletepopupAssetList, POPUP_ID_NONE), fromSettings(fromSettings) {
    init(false);
}

void FTUECompletedPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("FTUE/FTUECompleted", "FTUE_UI");
    // Only an undecided flag is replaced, so a player who declined the tutorial earlier keeps
    // TUTORIAL_FLAG_PWF_PENDING and is sent to the main lobby by the button.
    if (tutorialFlag() == TUTORIAL_FLAG_UNDECIDED && !fromSettings && sockets().isConnected())
        recordTutorialFlag(TUTORIAL_FLAG_DONE);
}

Node* FTUECompletedPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Rect", "Inner_Layer")) return add(nineSlice(element), element);
    if (element.is("Rect", "header")) {
        add(sprite(element), element);
        return add(header("Tutorial Complete", 45), element);
    }
    if (element.is("Label", "msgText"))
        return add(label("Tutorial is done you are ready now", kMessage.within(element.size)), element);
    if (element.is("Button2", "playAGame"))
        return add(greenButton("Play Now", &FTUECompletedPopup::HD_playAGameBtnClick, 30), element);
    return nullptr;
}

void FTUECompletedPopup::HD_playAGameBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    popups().dismissPopup(this);
    if (fromSettings || tutorialFlag() == TUTORIAL_FLAG_PWF_PENDING || !canPlayOnline()) return leaveForMainLobby();
    // A first run whose popup loaded without a connection is still undecided here, and goes on
    // without this event.
    if (tutorialFlag() == TUTORIAL_FLAG_DONE) game().logEvent("new_ftue_events", "New_step_id_11", "new_ftue_events");
    leaveForQuickLobby();
}

}  // namespace Tarlow
