/*
 * Keeps trying to get the player back to an online table while shuffling cards cover it. Each
 * round waits, loads the profile, opens the socket and asks for the table by its id. The answer
 * comes through one of two socket listeners, which dismiss the popup and hand over to the resume
 * functions. If that takes too long, a Cancel button opens the way to the main lobby.
 */
#include "lobby/ReconnectPopup.h"

#include "core/screen/Buttons.h"
#include "engine/scene/Progress.h"
#include "lobby/MainLobby.h"
#include "lobby/ResumeTable.h"
#include "server/Reply.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"
#include "skeleton/Skeleton.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor ReconnectPopupPopupAssetList;

constexpr const char* kAnalyticsName = "ReconnectPopup";
constexpr float kRetryDelay = 3;
// Sets both the timer that enables Cancel and the ring around the button, so the ring runs out
// just as the button wakes.
constexpr float kTimeBeforeCancel = 45;
constexpr int kWaitingOpacity = 160;
constexpr TextStyle kMessage{.size = 55, .outline = {kBlack, 1}};

}  // namespace

ReconnectPopup::ReconnectPopup() : GamePopup(ReconnectPopupPopupAssetList, POPUP_ID_RECONNECT) { init(false); }

void ReconnectPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("ReconnectPopup");
    // Both listeners must be in place before the first attempt, because the reply to
    // EMIT_TABLE_INIT arrives through them and not through a callback.
    sockets().rejoinRoomListener.assign(this, &ReconnectPopup::onRejoinRoomListener);
    sockets().rejoinMatchMakingListener.assign(this, &ReconnectPopup::onRejoinMatchMakingListener);
    listenForBackKey(this, nullptr);
    runAfter(kTimeBeforeCancel, [this] { enableCancelBtn(); });
    tryToReconnect();
}

Node* ReconnectPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return addShuffle(element);
    if (element.is("Label", "msg")) return add(label("Connecting...", kMessage.within(element.size)), element);
    if (element.is("Button2", "reconnect")) return addCancelButton(element);
    return nullptr;
}

Node* ReconnectPopup::addShuffle(const ZLayer::LayoutData& element) {
    auto* cards = add(make<Skeleton>(game().getCardSpinePath() + "Card"), element);
    cards->setSkin("Card_1");
    cards->play(0, "CardShuffle", true);
    return cards;
}

Node* ReconnectPopup::addCancelButton(const ZLayer::LayoutData& element) {
    Progress* ring = add(countdownRing("Common/Rematch.png"), element.position);
    ring->runAction(ring->progressTo(kTimeBeforeCancel, 0));

    cancelButton = add(greyButton("Cancel", &ReconnectPopup::HD_onCancelBtnClick, 40), element);
    cancelButton->setOpacity(kWaitingOpacity);
    // Disabled until enableCancelBtn() runs. That method uses `cancelButton` unchecked, so the
    // layout must contain the "reconnect" element.
    cancelButton->setEnabled(false);
    return cancelButton;
}

void ReconnectPopup::enableCancelBtn() {
    cancelButton->setOpacity(255);
    restyle(cancelButton, "Common/btn_red.png", true);
}

// The loop ends when the gameplay scene is no longer current. Each path through a round calls this
// once more at its end, which keeps a single chain of attempts running; a second call from
// elsewhere would start a parallel one.
void ReconnectPopup::tryToReconnect() {
    if (scenes().currentSceneId != SCENE_ID_GAMEPLAY) return;
    runAfter(kRetryDelay, [this] {
        // With the socket up there is nothing to reopen, so the round only waits and looks again 3
        // seconds later.
        if (sockets().isConnected()) return tryToReconnect();
        server().getProfile(whileAlive(this, &ReconnectPopup::onProfileLoadComplete));
    });
}

void ReconnectPopup::HD_onCancelBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    popups().dismissPopup(this);
    goTo<MainLobby>(false);
}

void ReconnectPopup::onProfileLoadComplete(ErrorCode code) {
    if (code != ERROR_CODE_OK) return tryToReconnect();
    sockets().connect(whileAlive(this, &ReconnectPopup::onSocketConnect));
}

void ReconnectPopup::onSocketConnect(ErrorCode code) {
    // The table id is read from the profile that this round has just loaded.
    if (code == ERROR_CODE_OK) sockets().emit(EMIT_TABLE_INIT, unfinishedTable());
    // Also after a success: the new connection may break before the table is back, and no second popup would come.
    tryToReconnect();
}

void ReconnectPopup::onRejoinRoomListener(const std::string& json) {
    popups().dismissPopup(this);
    resumeRunningGame(dataOf(json).asMap());
}

void ReconnectPopup::onRejoinMatchMakingListener(const std::string& json) {
    const ValueMap data = dataOf(json).asMap();
    // Checked before the dismissal, so that a mode without a waiting screen leaves the popup up
    // and the attempts going.
    if (!canResumeMatchMaking(data)) return;
    popups().dismissPopup(this);
    resumeMatchMaking(data, playerText(PlayerDetailVO::kTableId));
}

}  // namespace Tarlow
