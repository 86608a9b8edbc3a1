#include "friends/room/PWFMatchMaking.h"

#include <algorithm>
#include <utility>

#include "core/ScreenCalls.h"
#include "core/screen/Ads.h"
#include "core/screen/Texts.h"
#include "core/screen/Waiting.h"
#include "framework/ZProfilePic.h"
#include "framework/ZSerialisationUtil.h"
#include "friends/banners/PWFNotification.h"
#include "friends/room/PWFAdminChange.h"
#include "friends/room/PWFRoomDel.h"
#include "friends/room/PWFRoomExit.h"
#include "lobby/MainLobby.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"
#include "table/GameplayScene.h"
#include "table/OnlineGame.h"

namespace Tarlow {
namespace {

using ZLayer::ZSerialisationUtil;

const ZLayer::AssetDescriptor AddFriendsSceneAssetList{.plistList = {"PWFMatchMaking/PWFMatchMaking.plist"}};

constexpr float kResumeSearchDelay = 0.2f;
constexpr float kAskForDetailsDelay = 0.33f;
constexpr float kOpenedFullStartDelay = 1;
constexpr float kFilledUpStartDelay = 0.25f;
constexpr float kTableOpensDelay = 2;
constexpr float kCodePanelSlideTime = 0.5f;
constexpr Vec2 kCodePanelAway{0, -350};

constexpr int kFewestPlayers = 2;
constexpr int kLongestName = 14;
constexpr int kPlainFrame = 1;
constexpr int kDisabledOpacity = 165;
constexpr int kFreePlateOpacity = 70;

constexpr PopupId kNotices[] = {POPUP_ID_PWF_ROOM_EXIT, POPUP_ID_PWF_ADMIN_CHANGE, POPUP_ID_PWF_ROOM_DEL};

}  // namespace

PWFMatchMaking::PWFMatchMaking(RoomDetails details)
    : GameScene(AddFriendsSceneAssetList, SCENE_ID_PWF_MATCH_MAKING), room(std::move(details)) {
    popups().removeAllPopups();
    game().setIntegerForKey("lobbyId", room.lobbyId);
    setPlayers(room.players);
    listenToService();
}

void PWFMatchMaking::AssetsLoaded() {
    GameScene::AssetsLoaded();
    buildLayout();
    isLayoutReady = true;
    startButton->setVisible(playerCount() < kSeatCount && !room.matchmakingStarted);
    refreshPlayerData();
    listenForBackKey(this, [this] { onBackKey(); });
    hideBanner(AD_TYPE_TABLE_BANNER);
    showBanner(AD_TYPE_MENU_BANNER, "matchmaking_pwf");

    if (room.matchmakingStarted && playerCount() < kSeatCount) runAfter(kResumeSearchDelay, [this] { hideJoinCode(); });
    runAfter(kOpenedFullStartDelay, [this] { startIfFull(); });
    runAfter(kAskForDetailsDelay, [this] { sockets().emit(EMIT_ROOM_DETAILS, {{"tableId", room.tableId}}); });
    for (const auto& step : std::exchange(stepsAwaitingLayout, {})) step();
}

void PWFMatchMaking::onExit() {
    stopSearchSound();
    GameScene::onExit();
}

// Seats.

bool PWFMatchMaking::isOwner() const {
    return entryAt(room.players, 0)["_id"].asString() == playerText(PlayerDetailVO::kId);
}

void PWFMatchMaking::setPlayers(const ValueVector& players) {
    room.players = players;
    if (playerCount() > kSeatCount) room.players.resize(kSeatCount);
    // The creator sits down before the service has sent a list.
    if (room.players.empty()) room.players.emplace_back(game().playerVO->getVO());
}

void PWFMatchMaking::refreshPlayerData() {
    stopSearchSound();
    for (int seat = 0; seat < kSeatCount; ++seat) showOnSeat(seat, entryAt(room.players, seat));
    showControls();
    if (isJoinCodeHidden) hideJoinCode();
}

void PWFMatchMaking::showOnSeat(int seat, const Value& player) {
    const auto& [nameLabel, profilePic, namePlate] = seats[seat];
    const int frame = player.isNull() ? kPlainFrame : player["inventorySelectedFrame"].asInt();
    profilePic->stopSearchingAnimation();
    profilePic->resetWithNewIds(player["image"].asInt(), frame, player["facebookId"].asString());
    nameLabel->setText(GameController::getTrimmedString(player["name"].asString(), true, kLongestName));
    // A free seat's plate is only a faint outline, so it reads as waiting for a player rather than as a blank name.
    namePlate->setOpacity(player.isNull() ? kFreePlateOpacity : 255);
}

void PWFMatchMaking::showControls() {
    ownerGroup->setVisible(isOwner());
    guestGroup->setVisible(!isOwner());
    guestToastLabel->setText(filledText("%s will start the game", {room.players.front()["name"].asString()}));

    const bool canStart = playerCount() >= kFewestPlayers;
    const int freeSeats = kSeatCount - playerCount();
    startButton->setEnabled(canStart);
    startButton->setOpacity(canStart ? 255 : kDisabledOpacity);
    addPlayersLabel->setText(filledText("Add %lu Random Players online", {std::to_string(freeSeats)}));
    addPlayersLabel->setVisible(canStart && freeSeats > 0);
    addPlayersArrow->setVisible(canStart && freeSeats > 0);
}

void PWFMatchMaking::announceNewOwner(const Value& formerOwner) {
    popups().dismissThis(POPUP_ID_PWF_ADMIN_CHANGE);
    openPopup<PWFAdminChange>(formerOwner["name"].asString(), isOwner() ? "" : room.players.front()["name"].asString());
}

void PWFMatchMaking::hideJoinCode() {
    game().stopSounds();
    for (int seat = playerCount(); seat < kSeatCount; ++seat) seats[seat].profilePic->startSearchingAnimation();
    if (playerCount() < kSeatCount) matchmakingSoundId = game().playSFX("sounds/match_making_sfx.mp3", true);
    backButton->setVisible(false);
    if (!std::exchange(isJoinCodeHidden, true)) roomCodePanel->runAction(moveBy(kCodePanelSlideTime, kCodePanelAway));
}

void PWFMatchMaking::stopSearchSound() { game().stopSounds(std::exchange(matchmakingSoundId, -1)); }

/// The search silenced the lobby's music too, and the lobby starts it again only after a table.
void PWFMatchMaking::goHome() {
    if (isJoinCodeHidden) {
        stopSearchSound();
        game().playBGM("sounds/home_bgm.mp3");
    }
    goTo<MainLobby>(false);
}

// Handlers.

void PWFMatchMaking::onStartBtnClick(ZLayer::ZButton*) {
    if (playerCount() < kFewestPlayers || !isOwner()) return;
    emitAndWait(EMIT_START_GAME);
}

void PWFMatchMaking::startIfFull() {
    if (playerCount() == kSeatCount && !isStarting) onStartBtnClick(nullptr);
}

void PWFMatchMaking::onBackBtnClick(ZLayer::ZButton*) { openPopup<PWFRoomExit>(room.tableId); }

void PWFMatchMaking::onBackKey() {
    const auto isOpen = [](PopupId id) { return popups().getPopupWithId(id) != nullptr; };
    if (std::ranges::any_of(kNotices, isOpen)) return popups().dismiss();
    if (backButton->isVisible()) onBackBtnClick(nullptr);
}

void PWFMatchMaking::onDismissPopup(int popupId, std::string) {
    if (popupId == POPUP_ID_PWF_ROOM_DEL) goHome();
}

// The service.

void PWFMatchMaking::listenToService() {
    sockets().ackListener.assign(this, &PWFMatchMaking::onSocketAckListener);
    sockets().friendJoinListener.assign(this, &PWFMatchMaking::onFriendJoinOrLeft);
    sockets().friendLeaveListener.assign(this, &PWFMatchMaking::onFriendJoinOrLeft);
    sockets().playerJoinListener.assign(this, &PWFMatchMaking::onFriendJoinOrLeft);
    sockets().ownerStartGameListener.assign(this, &PWFMatchMaking::onOwnerStartGame);
    sockets().startGameListener.assign(this, &PWFMatchMaking::onStartGame);
    sockets().challengeRequestListener.assign(this, &PWFMatchMaking::onFrdChallengeReq);
    sockets().roomDeleteListener.assign(this, &PWFMatchMaking::onRoomDelete);
    sockets().rejoinRoomListener.assign(this, [this](const std::string&) { giveUpRoom(); });
}

void PWFMatchMaking::onceBuilt(std::function<void()> step) {
    isLayoutReady ? step() : stepsAwaitingLayout.push_back(std::move(step));
}

void PWFMatchMaking::onSocketAckListener(Emit emit, const std::string& json) {
    const ValueMap answer = ZSerialisationUtil::getValueMapFromString(json);
    const bool isAccepted = answer["status"].asInt() == kAckOk;
    if (emit == EMIT_ROOM_DETAILS && isAccepted) onPlayersChanged(answer["data"]);
    if (emit == EMIT_START_GAME) onStartAnswered(isAccepted);
    if (emit == EMIT_LEAVE_ROOM) onLeaveAnswered(isAccepted);
    if (emit == EMIT_TABLE_INIT) {
        showLoader(false);
        // A seat that was kept is confirmed without "data"; the news of it follows as events.
        if (!isAccepted || answer.has("data")) giveUpRoom();
    }
}

void PWFMatchMaking::onFriendJoinOrLeft(const std::string& json) {
    onPlayersChanged(ZSerialisationUtil::getValueMapFromString(json));
}

void PWFMatchMaking::onPlayersChanged(const Value& update) {
    if (update["players"].asVector().empty()) return;
    const Value formerOwner = room.players.front();
    setPlayers(update["players"].asVector());
    if (!isLayoutReady) return;

    refreshPlayerData();
    if (formerOwner["_id"] != room.players.front()["_id"]) announceNewOwner(formerOwner);
    if (playerCount() == kSeatCount) return runAfter(kFilledUpStartDelay, [this] { startIfFull(); });
    if (!isJoinCodeHidden) startButton->setVisible(true);
}

void PWFMatchMaking::onStartAnswered(bool isAccepted) {
    showLoader(false);
    if (!isAccepted || !isLayoutReady) return;
    startButton->setVisible(false);
    pleaseWaitLabel->setVisible(true);
    hideJoinCode();
}

void PWFMatchMaking::onLeaveAnswered(bool isAccepted) {
    showLoader(false);
    popups().dismissThis(POPUP_ID_PWF_ROOM_EXIT);
    if (isAccepted) goHome();
}

void PWFMatchMaking::onOwnerStartGame(const std::string&) {
    popups().dismissThis(POPUP_ID_PWF_ROOM_EXIT);
    onceBuilt([this] { hideJoinCode(); });
}

void PWFMatchMaking::onStartGame(const std::string& json) {
    if (!std::exchange(isStarting, true)) onceBuilt([this, json] { beginGame(json); });
}

void PWFMatchMaking::beginGame(const std::string& json) {
    popups().dismissThis(POPUP_ID_PWF_ROOM_EXIT);
    backButton->setVisible(false);
    startButton->setVisible(false);
    game().setGamePlayers(json);
    updatePlayerCoins();
    for (const PlayerDetails& seat : seats) playCoinAnimation(seat.profilePic->getPosition());

    logModeStatus(GAME_MODE_FRIENDS, room.rounds, room.lobbyId, "_start");
    runAfter(kTableOpensDelay, [this] {
        goTo<GameplayScene>(GAME_MODE_FRIENDS, room.tableId, room.lobbyId, room.rounds, room.privateCode);
    });
}

/// In memory only: the service has taken the stakes itself.
void PWFMatchMaking::updatePlayerCoins() {
    const auto takeStake = [stake = game().getReqCoinsForLobby(room.lobbyId)](PlayerDetailVO& player) {
        player.setValueFor(PlayerDetailVO::kCoins, player.getIntValueFor(PlayerDetailVO::kCoins) - stake);
    };
    game().logEvent("spend_virtual_currency", "coin_pwf", "spend");
    takeStake(*game().playerVO);
    for (const auto& player : game().gamePlayers) takeStake(*player);
}

/// Shows the replies to the player's own challenges. A new one stays in the list of requests.
void PWFMatchMaking::onFrdChallengeReq(const std::string& json) {
    const ValueMap message = ZSerialisationUtil::getValueMapFromString(json);
    if (message["flag"].asInt() == CHALLENGE_FLAG_REQUEST) return;
    onceBuilt([message] { make<PWFNotification>(message, true)->slideIn(BannerRow::Upper, 0); });
}

void PWFMatchMaking::onRoomDelete(const std::string&) {
    // The room hears of the notice's closing only when no other lies under it.
    for (const PopupId notice : kNotices) popups().discard(popups().getPopupWithId(notice));
    onceBuilt([] { openPopup<PWFRoomDel>(); });
}

// Interruptions.

void PWFMatchMaking::onNoInternetPopup() {
    stopSearchSound();
    // No acknowledgement will come to hide it.
    showLoader(false);
}

void PWFMatchMaking::onGameInterrupt(bool isBack) {
    const bool hasReturned = std::exchange(wasInBackground, !isBack) && isBack;
    if (!hasReturned) return;
    if (sockets().isConnected()) {
        if (!isOwner()) updateSceneAfterInterruption();
    } else if (!popups().getPopupWithId(POPUP_ID_NO_INTERNET)) {
        // A long stay in the background ends the connection without a word.
        screenCalls::showNoInternetPopup();
    }
}

void PWFMatchMaking::updateSceneAfterInterruption() {
    hideBanner(AD_TYPE_MENU_BANNER);
    showLoader(true);
    server().getProfile(whileAlive(this, &PWFMatchMaking::onProfileLoadComplete));
}

void PWFMatchMaking::onProfileLoadComplete(ErrorCode code) {
    if (code == ERROR_CODE_OK && !game().isMaintenaceOn()) {
        return emitAndWait(EMIT_TABLE_INIT, {{"tableId", playerText(PlayerDetailVO::kTableId)}});
    }
    showLoader(false);
    if (code != ERROR_CODE_OK && code != ERROR_CODE_UNAUTHORIZED)
        return native().displayToast("No internet connection!");
    goHome();
}

/// The room went, or its game began, while the player was away. The lobby offers to rejoin a game.
void PWFMatchMaking::giveUpRoom() {
    if (!isStarting) goHome();
}

}  // namespace Tarlow
