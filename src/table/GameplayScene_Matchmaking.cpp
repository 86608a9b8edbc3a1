#include "core/data/TutorialFlag.h"
#include "core/screen/Coins.h"
#include "core/screen/Waiting.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "engine/scene/Progress.h"
#include "friends/Challenges.h"
#include "lobby/Seating.h"
#include "server/SocketManager.h"
#include "table/GameplayScene.h"
#include "table/OnlineGame.h"
#include "table/PlayerProfileWidget.h"
#include "table/remaining/RemainingCardsCounter.h"

namespace Tarlow {
namespace {

using Player = PlayerDetailVO;

constexpr float kSearchDelay = 0.2f;
/// The user may back out for so long; the service hears of the search only a moment later.
constexpr float kBackOutTime = 4.75f;
constexpr float kJoinDelay = 5.25f;

constexpr int kPotCountSteps = 30;
constexpr float kAdsDelay = 2.5f;

}  // namespace

void GameplayScene::startMatchMaking() {
    curState = TABLE_STATE_MATCHMAKING;
    showGameButtons(false);
    matchMakingBackButton->setVisible(true);
    runAfter(kSearchDelay, [this] { prepareBeforeMatchMaking(false); });
}

void GameplayScene::prepareBeforeMatchMaking(bool restoreOnly) {
    startProfileAnimation();
    matchMakingSoundId = game().playSFX("sounds/match_making_sfx.mp3", true);
    matchMakingPanel->setVisible(true);
    showGameButtons(false);
    if (restoreOnly) return;

    matchMakingTimer->runAction(matchMakingTimer->progressTo(kBackOutTime, 0));
    runAfter(kBackOutTime, [this] { matchMakingBackButton->setVisible(false); });
    runAfter(kJoinDelay, [this] { askForSeat(); });
}

void GameplayScene::askForSeat() {
    // A search that lost its connection ends in the lobby, and a seat taken on the way would cost its stake.
    if (curState == TABLE_STATE_LEAVING || popups().getPopupWithId(POPUP_ID_RECONNECT)) return;
    hasAskedForSeat = true;
    const bool hasPlayed = playerNumber(Player::kTutorialFlag) >= TUTORIAL_FLAG_PWF_PENDING;
    sockets().emit(hasPlayed ? EMIT_TABLE_INIT : EMIT_FIRST_GAME,
                   {{"lobbyId", lobbyId}, {"rounds", rounds}, {"mode", gameMode}});
    if (!hasPlayed) game().playerVO->setValueFor(Player::kTutorialFlag, TUTORIAL_FLAG_PWF_PENDING);
}

void GameplayScene::startProfileAnimation() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (game().seatedPlayer(seat)->getStrValueFor(Player::kId) == kEmptySeatId)
            playerWidgets[seat]->startAvatarAnimation();
    }
}

void GameplayScene::stopSearchSound() {
    if (matchMakingSoundId != kNoSound) game().stopSounds(std::exchange(matchMakingSoundId, kNoSound));
}

void GameplayScene::HD_onMatchMakingBackBtnClick(ZButton*) { goToMainLobby(false); }

void GameplayScene::onPlayerJoinOrLeft(const std::string& json) {
    if (const ValueMap message = readMessage(json); message.has("players"))
        refreshPlayerData(message["players"].asVector());
    game().playSFX("sounds/player_found.mp3");
}

void GameplayScene::refreshPlayerData(const ValueVector& players) {
    if (std::ssize(players) == kSeatCount) stopSearchSound();
    game().setGamePlayers(toJson(ValueMap{{"players", withEmptySeats(players)}}));
    if (std::ssize(players) > kSeatCount) return;

    initializeMySeatNumber();
    for (const LayoutData& element : seatElements) addPlayerInfo(element);
    startProfileAnimation();
}

void GameplayScene::onStartGame(const std::string& json) {
    game().setGamePlayers(json);
    prepareAfterMatchMaking();
    for (PlayerProfileWidget* seat : playerWidgets) seat->updateLevel();
    logModeStatus(gameMode, rounds, lobbyId, "_start");
}

void GameplayScene::prepareAfterMatchMaking() {
    listenToFriends();
    stopSearchSound();
    matchMakingPanel->setVisible(false);
    matchMakingBackButton->setVisible(false);
    showGameButtons(true);

    initializeMySeatNumber();
    updatePlayerCoins();
    for (const Node* seat : playerWidgets) playCoinAnimation(seat->getPosition(), potAmountLabel->getPosition());
    potLayer->setVisible(true);
    runAfter(kCoinFlightTime, [this] { incrementPotAmount(); });

    remainingCardsLayer->setCountersRemaining(
        game().seatedPlayer(mySeatIndex)->getIntValueFor(PlayerDetailVO::kCardCountersRemaining));
    dealerSays(formatted("Welcome_%d", game().getRandom(1, 2)), "Welcome");
    runAfter(kAdsDelay, [this] { initializeAds(); });
    logFirstGameStep(12);
}

/// Takes the stake from the balances that the game shows. The service keeps the real ones.
void GameplayScene::updatePlayerCoins() {
    const Value lobby = game().getLobby(lobbyId);
    const auto takeStake = [stake = lobby["bet_coins"].asInt()](Player& player) {
        player.setValueFor(Player::kCoins, player.getIntValueFor(Player::kCoins) - stake);
    };
    takeStake(*game().playerVO);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        takeStake(*game().seatedPlayer(seat));
        playerWidgets[seat]->UpdateCoinAndCash();
    }
    if (!lobby.isNull()) game().logEvent("spend_virtual_currency", modeName("coin_", gameMode), "spend");
}

void GameplayScene::incrementPotAmount() {
    const auto plain = [](int amount) { return std::to_string(amount); };
    countUp(potAmountLabel, 0, game().getLobby(lobbyId)["poll_coins"].asInt(), plain, kPotCountSteps);
}

void GameplayScene::leaveGameByEmit() {
    const bool isKnownMode = gameMode >= GAME_MODE_QUICK && gameMode <= GAME_MODE_COMPUTER;
    // The exit types count down as the modes count up. A game that has ended is not given up, but left as from its
    // result.
    if (isGameOver()) {
        game().setIntegerForKey("GamePlayExitType",
                                EXIT_TYPE_ENDED_COMPUTER + (isKnownMode ? GAME_MODE_COMPUTER - gameMode : 0));
    } else {
        logModeStatus(gameMode, rounds, lobbyId, "_exit");
        game().setIntegerForKey("GamePlayExitType", EXIT_TYPE_ENDED_COMPUTER - (isKnownMode ? gameMode : 0));
    }
    // Until the search asks for a seat, leaving costs nothing and needs no answer; a leave sent then would be overtaken
    // by the seat. So the lobby takes a challenge up, as if it had been accepted there.
    if (curState == TABLE_STATE_MATCHMAKING && !hasAskedForSeat) {
        HD_onMatchMakingBackBtnClick(nullptr);
        if (challengeAccepted)
            Tarlow::acceptChallenge(game().getStringForKey("challengeId"),
                                    game().getStringForKey("challengePrivateCode"));
        return;
    }
    // Under the overlay until the answer, so that the question cannot be asked, nor the leave sent, again.
    isLeaveAsked = true;
    waitForSocketAnswer();
    HD_onQuitBtnClick();
}

void GameplayScene::HD_onQuitBtnClick() { sockets().emit(EMIT_LEAVE_GAME, {{"tableId", tableId}}); }

}  // namespace Tarlow
