/*
 * Plays the tricks of a round. onRoundStart resets the table and passes the first turn; a tap goes
 * through onCardClick to the service, and the card is laid when onThrowCard brings the
 * announcement back. layCard adds it to the trick, and the card of the last seat makes
 * completeTrick find the winner and empty the trick for the next one. The trick, the hand,
 * selectedCardId and the turn are shared by these steps, so their order matters.
 */
#include "core/native/Native.h"
#include "engine/base/Strings.h"
#include "server/SocketManager.h"
#include "table/GameplayScene.h"
#include "table/OnlineGame.h"
#include "table/PlayerProfileWidget.h"
#include "table/remaining/RemainingCardsCounter.h"

namespace Tarlow {
namespace {

constexpr float kSpadeBreakDelay = 0.4f;
/// The counter goes up as the trick arrives at the winner.
constexpr float kTrickCountDelay = 1;
constexpr float kLastTrickLookTime = 2;

}  // namespace

void GameplayScene::onRoundStart(const std::string& json) {
    // Set before any turn is passed, because turnSeconds reads the state to choose between bidding
    // and playing time.
    curState = TABLE_STATE_PLAYING;
    trick.clear();
    // One who rejoins cannot know whether spades have been broken.
    spadeBreakShown = isRejoin;
    remainingCardsLayer->setVisible(true);
    hideTurnTimers();
    // Sets the won tricks to 0 and keeps the bids made before.
    for (PlayerProfileWidget* seat : playerWidgets) seat->UpdateHandWins(0, seat->GetPlayerBid(), 0);

    const ValueMap message = readMessage(json);
    const Value& roundInfo = message["roundInfo"];
    if (roundInfo.has("bids") && roundInfo.has("captured")) showTricksAndBids(roundInfo);
    // A message without a leader passes no turn. A rejoin uses this and passes the turn itself
    // after the replay.
    if (const auto leader = seatIn(roundInfo["roundUserIndex"])) {
        passTurn(*leader);
        if (isUsersTurn()) offerTurnToUser();
    }
}

void GameplayScene::showTricksAndBids(const Value& roundInfo) {
    for (int seat = 0; seat < kSeatCount; ++seat)
        playerWidgets[seat]->UpdateHandWins(roundInfo["captured"].at(seat).asInt(), roundInfo["bids"].at(seat).asInt(),
                                            0);
}

void GameplayScene::offerTurnToUser() {
    if (game().getBoolForKey("vibrateEnable")) native().doVibrate();
    movePlayableCardsUp(true);
}

void GameplayScene::movePlayableCardsUp(bool up) {
    if (!up) {
        hand.disableCards();
        return hand.refreshPlayerCardDeck();
    }
    // With one card left there is nothing to choose, so it is not offered for a tap but played by
    // playLastCardSoon.
    const bool isLastCard = hand.cards().size() == 1;
    hand.raisePlayableCards(trick, !isAutoPlay && !isLastCard);
    if (isLastCard && !isAutoPlay) playLastCardSoon();
}

// The Rest timer applies when the user leads after winning the last trick, or follows after losing
// it; the two mixed cases take the First timer. Without a configured value the wait is 1 second
// for the last winner and 0.5 otherwise.
void GameplayScene::playLastCardSoon() {
    const bool wonLastTrick = lastTrickWinnerSeat == mySeatIndex;
    const char* key =
        trick.empty() == wonLastTrick ? GameConfigVO::kLastHandTimerForRest : GameConfigVO::kLastHandTimerForFirst;
    runAfter(configuredSeconds(key, wonLastTrick ? 1 : 0.5f),
             [this, cardId = hand.cards().front()->getCardId()] { onCardClick(cardId); });
}

void GameplayScene::onCardClick(int cardId) {
    // selectedCardId stops a second send of the same card while its announcement is awaited.
    if (!hand.find(cardId) || curState != TABLE_STATE_PLAYING || !isUsersTurn() || cardId == selectedCardId) return;
    // The card stays in the hand until the service announces it.
    sockets().emit(EMIT_THROW_CARD, {{"cardIndex", cardId}});
    selectedCardId = cardId;
    hand.disableCards();
}

void GameplayScene::onThrowCard(const std::string& json) {
    const ValueMap message = readMessage(json);
    const auto seat = seatIn(message["turnUserIndex"]);
    const Value& card = message["cardIndex"];
    if (!seat || !card.isNumber() || !isCardId(card.asInt())) return;

    hideTurnTimers();
    native().sendFirebaseLog(formatted("Log:%zu", trick.size()));
    layCard(card.asInt(), *seat);

    // Counts only when the length is really given: a replayed throw has none and must not look
    // like an empty trick.
    const bool serviceHasNoTrick = message.has("thrownCardLength") && message["thrownCardLength"].asInt() == 0;
    if (std::ssize(trick) == kSeatCount) {
        completeTrick();
    } else if (serviceHasNoTrick) {
        // The table has lost count, and starts afresh from this card.
        pile.keepLast(1);
        trick = {trick.back()};
    }

    // Without a next player no timer is shown, as they were all hidden above.
    const auto next = seatIn(message["nextTurnUserIndex"]);
    if (!next) return;
    passTurn(*next);
    // An empty hand on a finished trick means that the round is over, so the timer that passTurn
    // has just shown is hidden again.
    if (serviceHasNoTrick && hand.cards().empty()) hideTurnTimers();
    if (isUsersTurn() && !isRejoin) {
        game().playSFX("sounds/player_turn_sfx.mp3");
        offerTurnToUser();
    }
}

void GameplayScene::layCard(int cardId, int seat) {
    trick.push_back({cardId, seat});
    pile.putCardOnTable(cardId, playerWidgets[seat]->getSeatPosition());
    remainingCardsLayer->onCardThrown(cardId);

    // The order of the conditions matters: the flag is set only by a trick that breaks spades, and
    // later ones find it true and show nothing.
    if (breaksSpades(trick) && !std::exchange(spadeBreakShown, true)) {
        runAfter(kSpadeBreakDelay, [this] {
            pile.SpadeBreakAnimation();
            game().playSFX("sounds/spade_break_sfx.mp3");
        });
    }
    if (seat == mySeatIndex) {
        // A card that was sent too late is still in the hand, and may be sent again.
        selectedCardId = kNoCard;
        hand.remove(cardId);
        movePlayableCardsUp(false);
    }
}

void GameplayScene::completeTrick() {
    // Must come before the clear, since the winner is read from the trick's cards.
    // playLastCardSoon uses the seat later.
    lastTrickWinnerSeat = checkForHighCard(trick).seat;
    trick.clear();

    PlayerProfileWidget* winner = playerWidgets[lastTrickWinnerSeat];
    const int tricks = winner->GetCurrentHandWinsCount() + 1;
    winner->UpdateHandWins(tricks, winner->GetPlayerBid(), kTrickCountDelay);
    // An empty hand marks the round's last trick, which stays on the table for its own,
    // configurable time.
    const float lookTime = hand.cards().empty()
                               ? configuredSeconds(GameConfigVO::kLastHandOnTableTimer, kLastTrickLookTime)
                               : TrickPile::kLookTime;
    pile.removeTableCards(winner->getPosition(), lookTime);
    if (lastTrickWinnerSeat == mySeatIndex)
        game().playSFX(tricks == winner->GetPlayerBid() ? "sounds/bid_success_sfx.mp3" : "sounds/hand_win_sfx.mp3");
}

}  // namespace Tarlow
