/*
 * Carries the table from the end of a round to the next deal, a rematch or the lobby. onRoundEnd
 * stores the points, clears the table and opens the round-over popup after a delay; after the last
 * round it also announces the winner and pays the user's reward. onResult then adds the final
 * players to the same pointsTable, which the popup and the experience bar read. In a friends' game
 * callRematchEvent sends the user's choice, and onPrematchGameListener acts on it. Much of this
 * runs from timers, so delayed steps work on the state they find when they fire.
 */
#include "core/screen/Ads.h"
#include "core/screen/Coins.h"
#include "core/screen/Texts.h"
#include "friends/room/PWFMatchMaking.h"
#include "lobby/Hud.h"
#include "server/ServerManager.h"
#include "server/SocketManager.h"
#include "social/ChatWindow.h"
#include "table/GameplayScene.h"
#include "table/InGameScoreBoard.h"
#include "table/OnlineGame.h"
#include "table/PlayerProfileWidget.h"
#include "table/RoundOverPopup.h"
#include "table/remaining/RemainingCardsCounter.h"

namespace Tarlow {
namespace {

using Player = PlayerDetailVO;

// From the end of a round.
constexpr float kScoresDelay = 0.01f;
constexpr float kPayoutDelay = 1.33f;
// Two seconds after the payout begins, so 3.33 seconds after the round's end.
constexpr float kPotEmptyDelay = kPayoutDelay + 2;
constexpr float kFinalScoresDelay = 4;
constexpr float kXpDelay = 4.5f;

constexpr const char* kPaidPlaces[] = {"1st Place", "2nd Place", "3rd Place"};
constexpr Vec2 kPayoutDrop{0, 100};
constexpr int kPotCountSteps = 30;
constexpr float kScoreBoardDrop = 20;

/// Null while none is open.
RoundOverPopup* roundOverPopup() { return dynamic_cast<RoundOverPopup*>(popups().getPopupWithId(POPUP_ID_ROUND_OVER)); }

void hideTableBanners() {
    hideBanner(AD_TYPE_TABLE_BANNER);
    hideBanner(AD_TYPE_EXIT_BANNER);
}

// Needs at least one name. The last name is kept out of the comma list: A, B and C give "A, B" and
// "C", so the text reads "tied between A, B and C".
std::string winnersText(const std::vector<std::string>& names) {
    if (names.size() == 1) return filledText("%s has won the game!", {names.front()});
    std::string others = names.front();
    for (std::size_t i = 1; i + 1 < names.size(); ++i) others += ", " + names[i];
    return filledText("The game is tied between %s and %s", {others, names.back()});
}

}  // namespace

// Rounds count from 0, so in a game of 5 the last has index 4. Its end already counts as the end
// of the game, before the result arrives.
bool GameplayScene::isGameOver() const {
    return curState == TABLE_STATE_RESULT || (curState == TABLE_STATE_ROUND_END && roundIndex >= rounds - 1);
}

void GameplayScene::onRoundEnd(const std::string& json) {
    logFirstGameStep(15);
    remainingCardsLayer->endRound();
    stopTurnTimer();
    selectedCardId = kNoCard;
    // The exchange sets the new state and yields the old one, so a repeated message for a round
    // that has ended stops here and cannot pay the reward twice.
    if (std::exchange(curState, TABLE_STATE_ROUND_END) == TABLE_STATE_ROUND_END) return;

    const ValueMap roundEnd = readMessage(json);
    if (roundEnd.empty()) return;
    pointsTable = roundEnd["pointsTable"].asMap();
    // Open popups go before the winner's caption and the scores appear, as the delayed round-over
    // popup comes too late to clear the way for them.
    clearTableForScores();
    loadFlipCard();

    const bool isGameOver = roundIndex >= rounds - 1;
    if (isGameOver) {
        showGameButtons(false);
        for (PlayerProfileWidget* seat : playerWidgets) seat->setPlayerProfileBtnEnable(false);
        checkAndShowWinner(roundEnd);
    }
    // The message and the round's index are captured by value: roundIndex may have moved on when
    // the timer fires, and openRoundOverPopup compares the two.
    runAfter(isGameOver ? kFinalScoresDelay : kScoresDelay,
             [this, roundEnd, round = roundIndex] { openRoundOverPopup(roundEnd, round); });
}

void GameplayScene::clearTableForScores() {
    for (const PopupId id : {POPUP_ID_EXIT, POPUP_ID_GAME_MENU, POPUP_ID_EMOJI, POPUP_ID_PLAYER_PROFILE})
        popups().dismissThis(id);
    chatWindow->forceDismiss();
    InGameScoreBoard::closeIn(this);
    hideTableBanners();
}

void GameplayScene::openRoundOverPopup(ValueMap roundEnd, int round) {
    // After a time in the background the next deal, which would have closed it, may have come already, and later rounds
    // may have ended too.
    if (round != roundIndex || (curState != TABLE_STATE_ROUND_END && curState != TABLE_STATE_RESULT)) return;
    // The result has come in meanwhile, if this was the last round.
    if (pointsTable.has("players")) roundEnd["players"] = pointsTable["players"];
    hideTableBanners();
    openPopup<RoundOverPopup>(mySeatIndex, rounds, gameMode, roundEnd, false, lobbyId, mutedPlayerIds);
}

// Collects the names of all who share rank 1, so a tie yields several winners. The user's rank
// stays 0 if the ranking has no entry for the user's seat, which shows "OPPONENT WON" and pays
// nothing.
void GameplayScene::checkAndShowWinner(const ValueMap& roundEnd) {
    std::vector<std::string> winners;
    int myRank = 0;
    for (const Value& entry : pointsTable["ranking"]["ranks"].asVector()) {
        const int seat = seatIn(entry["index"]).value_or(kNoSeat);
        if (isSeat(seat) && seat == mySeatIndex) myRank = entry["rank"].asInt();
        if (entry["rank"].asInt() == 1) winners.push_back(game().seatedPlayer(seat)->getStrValueFor(Player::kName));
    }
    if (!winners.empty()) dealerSays("Welcome_3", winnersText(winners));
    showBannerInfo(myRank == 1 ? "YOU WON" : "OPPONENT WON");
    // Keeps the index into kPaidPlaces in range: ranks 1 to 3 become places 0 to 2, and rank 4
    // ends here.
    if (myRank < 1 || myRank > std::ssize(kPaidPlaces)) return;

    const int place = myRank - 1;
    // The amount in the message wins; the lobby's reward for the place stands in when the message
    // has none for this seat.
    const Value& paid = roundEnd["playersWinCoins"].at(mySeatIndex);
    payOut(place, paid.isNull() ? game().getLobby(lobbyId)["rewards"]["coins"].at(place).asInt() : paid.asInt());
}

// Takes a place from 0 to 2. The labels are filled at once, but the pot shows and the coins move
// only after kPayoutDelay.
void GameplayScene::payOut(int place, int reward) {
    potTitleLabel->setText(game().getLanguageString(kPaidPlaces[place]));
    potAmountLabel->setText(std::to_string(reward));
    runAfter(kPayoutDelay, [this, reward] {
        // Read when the timer fires and not when it is set, so a balance that changed during the
        // delay is not overwritten with an old sum.
        const int coins = game().seatedPlayer(mySeatIndex)->getIntValueFor(Player::kCoins) + reward;
        game().seatedPlayer(mySeatIndex)->setValueFor(Player::kCoins, coins);
        // The seated player and playerVO get the same total, so that the table and the profile
        // agree.
        game().playerVO->setValueFor(Player::kCoins, coins);
        playerWidgets[mySeatIndex]->UpdateCoinAndCash();

        potLayer->setVisible(true);
        decrementPotAmount(reward);
        playCoinAnimation(potAmountLabel->getPosition() - kPayoutDrop, playerWidgets[mySeatIndex]->getPosition());
    });
    runAfter(kPotEmptyDelay, [this] { potLayer->setVisible(false); });
}

// Counts the paid part up and shows what is left: for 300 the label starts at 300, reads 200 once
// 100 is paid, and ends at 0.
void GameplayScene::decrementPotAmount(int amount) {
    countUp(
        potAmountLabel, 0, amount, [amount](int paid) { return std::to_string(amount - paid); }, kPotCountSteps);
}

void GameplayScene::playCoinAnimation(Vec2 from, Vec2 to) {
    playCoinSound(true);
    flyCoins({.from = from, .to = to, .count = 30, .scale = 0.4f});
}

// Replaces just the players in pointsTable; the ranking and experience stored at the round's end
// stay. openRoundOverPopup picks these players up if it runs later.
void GameplayScene::onResult(const std::string& json) {
    hideTableBanners();
    curState = TABLE_STATE_RESULT;
    rematchRequested = false;
    pointsTable["players"] = readMessage(json)["players"];
    sockets().emit(EMIT_VIEW_RESULT);
    runAfter(kXpDelay, [this] { claimLevelOrShowXp(); });
}

void GameplayScene::claimLevelOrShowXp() {
    // A pending level-up is claimed instead of moving the experience bar; the two never happen in
    // one call.
    if (levelUpPending) return sockets().emit(EMIT_LEVEL_CLAIM);
    if (pointsTable.has("xp")) hud().updateProgressbar(xpGained());
}

int GameplayScene::xpGained() const { return pointsTable["xp"].at(mySeatIndex).asInt(); }

// Outside a friends' game either choice leads to the lobby and nothing is sent. Among friends the
// flag is sent before the table is left, so the others can learn of a refusal too.
void GameplayScene::callRematchEvent(int flag) {
    if (gameMode != GAME_MODE_FRIENDS) return leaveForMainLobby();
    if (flag == kPlayAgain) {
        // Remembered for onPrematchGameListener, which moves on to the new room only if the user
        // has asked for it. onResult resets it for the next game.
        rematchRequested = true;
        if (RoundOverPopup* result = roundOverPopup()) result->closeRematch();
    }
    sockets().emit(EMIT_REMATCH_GAME, {{"privateCode", privateCode}, {"tableId", tableId}, {"flag", flag}});
    if (flag == kGoHome) leaveForMainLobby();
}

void GameplayScene::onRematchGameListener(const std::string& json) {
    RoundOverPopup* result = roundOverPopup();
    if (result && gameMode == GAME_MODE_FRIENDS) result->onRematchGameListener(json);
}

void GameplayScene::onPrematchGameListener(const std::string& json) {
    RoundOverPopup* result = roundOverPopup();
    if (result) result->disableChatBtn();
    if (gameMode != GAME_MODE_FRIENDS) return;

    const ValueMap message = readMessage(json);
    const ValueVector& players = message["playersInfo"].asVector();
    // A rematch needs the user's own request and at least two players. With one player left, or
    // without the request, the code below quits the table instead.
    if (rematchRequested && players.size() >= 2) {
        popups().dismissThis(POPUP_ID_ROUND_OVER);
        // The game's experience is on the service only; the room and the next table read the player's.
        server().getProfile();
        // The room keeps the table's id, private code, lobby and number of rounds, so the same
        // group can go on.
        goTo<PWFMatchMaking>(RoomDetails{tableId, privateCode, lobbyId, rounds, players});
        return;
    }
    HD_onQuitBtnClick();
    if (!result) return;
    result->closeRematch();
    result->onPrematchGameListener(json);
}

void GameplayScene::HD_onResultBtnClick(ZButton*) {
    // The remaining cards show in the same corner.
    if (remainingCardsLayer->isViewOpen()) return;
    InGameScoreBoard::openBeside(resultButton, pointsTable, kScoreBoardDrop);
}

}  // namespace Tarlow
