/*
 * Runs the screen of the game against the computer: it builds the seats and buttons from the
 * layout, starts the first deal after a short wait, and handles leaving. The previous scene's id
 * decides whether ads are shown and helps decide which lobby follows. The layout has to be loaded
 * before the first deal, because dealing writes to the seat widgets that the layout creates.
 * Statistics go to the service only while it can be reached.
 */
#include "cards/offline/OfflineGamePlay.h"

#include "cards/common/ComputerTable.h"
#include "cards/common/TablePicture.h"
#include "cards/lobby/OfflineLobby.h"
#include "cards/offline/OfflineBidSelectPopup.h"
#include "cards/offline/OfflineProfileWidget.h"
#include "cards/offline/OfflineRoundOverPopup.h"
#include "core/screen/Ads.h"
#include "lobby/MainLobby.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"
#include "social/ExitPopup.h"
#include "social/GameMenu.h"
#include "table/InGameScoreBoard.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor offlineGameAssetList{
    .plistList = {"FTUE/FTUE_UI.plist", "GameplayScene/GameplayScene.plist"},
    .releasesUnused = true,
    .sharedSheets = kTableSharedSheets};

constexpr float kFirstDealDelay = 2;
/// What the service is told of a game that the user left.
constexpr int kRankOfLeaver = 5;

constexpr int kPileZOrder = 1;
constexpr int kSeatZOrder = 2;
constexpr int kHandZOrder = 2;
constexpr int kMenuZOrder = 99;

// A live socket is not enough: during maintenance the service counts as unreachable too.
bool isServiceReachable() { return sockets().isConnected() && !game().isMaintenaceOn(); }

}  // namespace

OfflineGamePlay::OfflineGamePlay(int level0, int level1, int level2, int level3)
    : GameScene(offlineGameAssetList, SCENE_ID_OFFLINE_GAMEPLAY),
      seatLevels{level0, level1, level2, level3},
      dealLimits(DealLimits::from(game().cardsConditionVO->getVO()[CardsConditionVO::kCardCondition])),
      hand(this, kHandZOrder),
      pile(this, kPileZOrder) {
    game().stopSounds();
    game().playBGM("sounds/bgm_gameplay.mp3");
}

void OfflineGamePlay::AssetsLoaded() {
    GameScene::AssetsLoaded();
    // Kept in a field because the exit banner and the lobby to return to are chosen much later, in
    // askToLeave and leaveGame.
    isFromOfflineLobby = scenes().previousSceneId == SCENE_ID_OFFLINE_LOBBY;
    if (!isFromOfflineLobby) {
        showBanner(ZNative::AD_TYPE_TABLE_BANNER, "ingame_comp");
        loadInterstitials();
    }
    LoadLayout("Offline/OfflineGamePlay", "GameplayScene");
    hand.passUnderTable();
    // Not while the table is being left.
    listenForBackKeyUnlessBusy(this, [this] { askToLeave(); });
    runAfter(kFirstDealDelay, [this] { distributeCards(); });
    game().logEvent("mode_status", "comp_start", "mode_status");
}

Node* OfflineGamePlay::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    // The index taken from the element's name is the seat number and must lie within 0 to 3, where
    // seat 0 is the user.
    if (element.isLike("Player", "playerInfo")) {
        const int seat = getIndexFromLayoutNameString(element.name);
        return seatWidgets[seat] = add(make<OfflineProfileWidget>(seat, element.size), element, kSeatZOrder);
    }
    if (element.is("Button2", "result")) {
        const auto onClick = handler(&OfflineGamePlay::HD_onResultBtnClick);
        return add(ZLayer::ZButton::createSpriteZButton(element.folder, "btnTrophy", onClick), element);
    }
    if (element.is("Button2", "btnMenu"))
        return add(spriteButton(element, &OfflineGamePlay::HD_onMenuBtnClick), element);
    // There is nobody to chat with.
    if (element.is("Button2", "btnChat"))
        return add(spriteButton(element, &OfflineGamePlay::HD_onChatBtnClick), element);
    if (element.is("Button2", "btnSmiley")) return add(spriteButton(element, nullptr), element);
    return buildComputerTablePart(this, hand, element);
}

void OfflineGamePlay::onExit() {
    // They go with the scene, and must not stay behind on the stack.
    if (bidPopup) bidPopup->forceDismiss();
    popups().discard(roundOverPopup);
    GameScene::onExit();
}

void OfflineGamePlay::HD_onResultBtnClick(ZLayer::ZButton* resultButton) {
    InGameScoreBoard::openBeside(resultButton, pointsTable);
}

void OfflineGamePlay::HD_onMenuBtnClick(ZLayer::ZButton*) {
    popups().AddAndShowPopup(make<GameMenu>(0, GAME_MODE_COMPUTER), kMenuZOrder);
}

void OfflineGamePlay::askToLeave() {
    // A second Back may come before the question listens for keys.
    if (popups().getPopupWithId(POPUP_ID_EXIT)) return;
    if (!isFromOfflineLobby) ExitPopup::showExitBanner(GAME_MODE_COMPUTER);
    popups().AddAndShowPopup(make<ExitPopup>(true, "", GAME_MODE_COMPUTER), kMenuZOrder);
}

void OfflineGamePlay::onScreenRotation() {
    if (curState != OFFLINE_STATE_LEAVING) InGameScoreBoard::closeIn(this);
}

// With the service in reach, the change of scene waits for the profile: the loader stays up until
// onProfileLoadComplete, and the main lobby follows even for a game begun in the offline lobby.
// Otherwise the move is immediate, to the offline lobby if the game began there and to the main
// lobby if not.
void OfflineGamePlay::leaveGame() {
    if (isServiceReachable()) {
        showLoader(true);
        server().getProfile(whileAlive(this, &OfflineGamePlay::onProfileLoadComplete));
        return sendStatsToServer(pointsTable, kRankOfLeaver);
    }
    curState = OFFLINE_STATE_LEAVING;
    if (isFromOfflineLobby) {
        goTo<OfflineLobby>();
    } else {
        goTo<MainLobby>(true);
    }
}

// Static, so that the round-over popup can report a finished game without holding the table. While
// the service is out of reach the record is dropped, not queued.
void OfflineGamePlay::sendStatsToServer(const ValueMap& pointsTable, int rank) {
    if (isServiceReachable()) server().sendComputerStats(statisticsRecord(pointsTable, userSeat, rank));
}

// The error code is ignored, so a request that reports an error also removes the loader and takes
// the user to the main lobby.
void OfflineGamePlay::onProfileLoadComplete(ErrorCode) {
    showLoader(false);
    curState = OFFLINE_STATE_LEAVING;
    goTo<MainLobby>(true);
}

}  // namespace Tarlow
