/*
 * Sets up the online table, connects it to the service's events and takes it down again.
 * Construction finds the user's seat; once the assets are loaded, the layout is built, then a
 * rejoin or a search begins, and the listeners are attached. Back key, interruptions, rotation and
 * popup dismissals are handled here as well. Leaving through leaveForMainLobby() fetches the
 * profile first and then changes to the lobby, and curState marks the table as leaving.
 */
#include "table/GameplayScene.h"

#include "cards/common/TablePicture.h"
#include "core/screen/Ads.h"
#include "engine/base/Strings.h"
#include "lobby/MainLobby.h"
#include "lobby/ReconnectPopup.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"
#include "social/ChatWindow.h"
#include "social/ExitPopup.h"
#include "table/InGameScoreBoard.h"
#include "table/OnlineGame.h"
#include "table/PlayerProfileWidget.h"
#include "table/remaining/RemainingCardsCounter.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor sceneAssetList{
    .plistList = {"PlayerInfoWidget/PlayerInfoWidget.plist", "GameplayScene/GameplayScene.plist", "FTUE/FTUE_UI.plist"},
    .releasesUnused = true,
    .sharedSheets = kTableSharedSheets};

/// The seats have built themselves by then.
constexpr float kRejoinDelay = 0.2f;

}  // namespace

GameplayScene::GameplayScene(int mode, std::string tableId, int lobbyId, int rounds, std::string privateCode)
    : GameScene(sceneAssetList, SCENE_ID_GAMEPLAY),
      gameMode(mode),
      lobbyId(lobbyId),
      rounds(rounds),
      privateCode(std::move(privateCode)),
      tableId(std::move(tableId)) {
    // Reads the hub's seated players, so they have to be in place before the scene is made. The
    // layout later depends on this seat to arrange the players.
    initializeMySeatNumber();
    game().stopSounds();
    game().playBGM("sounds/bgm_gameplay.mp3");
}

// The delegated constructor reads the rounds and the code first; only afterwards does the body
// move data into rejoinData.
GameplayScene::GameplayScene(int mode, std::string tableId, int lobbyId, ValueMap data)
    : GameplayScene(mode, std::move(tableId), lobbyId, data["rounds"].asInt(), data["privateCode"].asString()) {
    isRejoin = true;
    isFirstGame = data["firstGame"].asBool();
    rejoinData = std::move(data);
    initializeMutedPlayers();
}

// Defined here, where ChatWindow is a complete type; the header only declares it.
GameplayScene::~GameplayScene() = default;

void GameplayScene::AssetsLoaded() {
    GameScene::AssetsLoaded();
    // Without a connection the scene leaves before any layout is loaded, so the node pointers are
    // still null on this path.
    if (!sockets().isConnected()) return goToMainLobby(false);

    LoadLayout("GameplayScene");
    LoadLayout("FTUE/FTUEIngame", "FTUE_UI");
    hand.passUnderTable();
    bubbleLayer = add(make<Layer>(), Vec2{}, kBubbleZOrder);
    chatWindow = make<ChatWindow>(mySeatIndex);

    // A rejoin rebuilds the running game after a short delay, and a public game starts its search.
    // A new friends' game does neither and waits for the service's events.
    if (isRejoin) {
        runAfter(kRejoinDelay, [this] { setAfterRejoinGame(); });
    } else if (gameMode != GAME_MODE_FRIENDS) {
        startMatchMaking();
    }
    listenForBackKey(this, [this] { onBackKey(); });
    // Attached after the layout has been loaded, because the handlers work on its nodes.
    listenToService();
    initializeAds();
}

void GameplayScene::listenToService() {
    ZServer::SocketManager& service = sockets();
    service.ackListener.assign(this, &GameplayScene::onSocketAckListener);
    service.playerJoinListener.assign(this, &GameplayScene::onPlayerJoinOrLeft);
    service.startGameListener.assign(this, &GameplayScene::onStartGame);
    service.roundInitListener.assign(this, &GameplayScene::onRoundInit);
    service.makeBidListener.assign(this, &GameplayScene::HD_BidPlaced);
    service.roundStartListener.assign(this, &GameplayScene::onRoundStart);
    service.throwCardListener.assign(this, &GameplayScene::onThrowCard);
    service.roundEndListener.assign(this, &GameplayScene::onRoundEnd);
    service.resultListener.assign(this, &GameplayScene::onResult);
    service.rematchGameListener.assign(this, &GameplayScene::onRematchGameListener);
    service.prematchGameListener.assign(this, &GameplayScene::onPrematchGameListener);
    service.levelUpListener.assign(this, &GameplayScene::onLevelUpListener);
    service.autoTurnListener.assign(this, &GameplayScene::onAutoTurnListener);
    listenToPlayers();
    listenToFriends();
}

void GameplayScene::onExit() {
    // Its popups go with the scene, and must not stay behind on the stack.
    for (const auto& popup : std::vector(popups().getPopupStack())) {
        if (popup->findAncestor<GameplayScene>() == this) popups().discard(popup);
    }
    GameScene::onExit();
}

// If no seat carries the user's id, mySeatIndex keeps its earlier value, which is kNoSeat at
// first. The chat window does not exist yet when the constructor calls this, hence the check.
void GameplayScene::initializeMySeatNumber() {
    const std::string userId = playerText(PlayerDetailVO::kId);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (game().seatedPlayer(seat)->getStrValueFor(PlayerDetailVO::kId) != userId) continue;
        mySeatIndex = seat;
        if (chatWindow) chatWindow->setPlayerSeatIndex(seat);
        return;
    }
}

int GameplayScene::getGameplayPositionIndex(int position) const {
    // Somebody without a seat sees the table from the first.
    return seatAfter(std::max(mySeatIndex, 0), position);
}

// The element's name gives a place on the screen, but the widget is stored under the service's
// seat number. An earlier widget of that seat is removed first, so a seat can be built again.
void GameplayScene::addPlayerInfo(const LayoutData& element) {
    const int position = getIndexFromLayoutNameString(element.name);
    const int seat = getGameplayPositionIndex(position);
    if (playerWidgets[seat]) playerWidgets[seat]->removeFromParent();
    playerWidgets[seat] = add(make<PlayerProfileWidget>(position, seat, mySeatIndex, element.size), element);
}

// Counts only the user's first game, and only if it has a single round; step 7 is logged as
// "New_step_id_7".
void GameplayScene::logFirstGameStep(int step) const {
    if (isFirstGame && rounds == 1)
        game().logEvent("new_ftue_events", formatted("New_step_id_%d", step), "new_ftue_events");
}

void GameplayScene::onBackKey() {
    // During the search, Back does the same as the button on the screen.
    if (matchMakingBackButton->isVisible()) return HD_onMatchMakingBackBtnClick(nullptr);
    // Only during a game, and not while a leave or a challenge waits for its answer.
    if (!menuButton->isVisible() || isLoaderShown()) return;
    // A second Back may come before the question listens for keys.
    if (popups().getPopupWithId(POPUP_ID_EXIT)) return;
    ExitPopup::showExitBanner(gameMode);
    const std::string stake = std::to_string(game().getReqCoinsForLobby(lobbyId));
    popups().AddAndShowPopup(make<ExitPopup>(true, stake, gameMode), kMenuZOrder);
}

void GameplayScene::onGameInterrupt(bool isBack) {
    // Stores the new state and keeps the old one, so a return counts only after a departure. Two
    // returns in a row run the steps below once: the second finds the flag already cleared.
    const bool wasInBackground = std::exchange(isInBackground, !isBack);
    if (!isBack || !wasInBackground) return;

    if (remainingCardsLayer) remainingCardsLayer->runViewTime();
    const ZLayer::ZPopup* top = popups().getTopPopup();
    // The reconnect popup is not opened again if it is already on top.
    if (!sockets().isConnected() && !(top && top->getPopupId() == POPUP_ID_RECONNECT)) openPopup<ReconnectPopup>();
}

void GameplayScene::onDismissPopup(int popupId, std::string data) {
    // The profile and exit popups both give way to the table's banner when they are dismissed.
    if (popupId == POPUP_ID_PLAYER_PROFILE || popupId == POPUP_ID_EXIT) showBanner(AD_TYPE_TABLE_BANNER);
    if (popupId == POPUP_ID_CHAT_TURN_ON && readMessage(data)["turnOn"].asBool()) chatButton->setOpacity(255);
}

// The open scoreboard is closed on rotation, whereas the counter of remaining cards is placed
// anew.
void GameplayScene::onScreenRotation() {
    if (curState == TABLE_STATE_LEAVING) return;
    InGameScoreBoard::closeIn(this);
    if (remainingCardsLayer) remainingCardsLayer->placeViews();
}

/// Under an overlay of its own, which no earlier watch over an emit's answer takes down.
void GameplayScene::leaveForMainLobby() {
    showLoader(true);
    server().getProfile(whileAlive(this, &GameplayScene::onProfileFetched));
}

// The error code is ignored, so a failed fetch still leads to the lobby instead of leaving the
// user under the overlay.
void GameplayScene::onProfileFetched(ErrorCode) { goToMainLobby(true); }

void GameplayScene::goToMainLobby(bool isFromGame) {
    stopSearchSound();
    // Set before the scene changes, so that a rotation arriving in between is ignored by
    // onScreenRotation().
    curState = TABLE_STATE_LEAVING;
    goTo<MainLobby>(isFromGame);
}

}  // namespace Tarlow
