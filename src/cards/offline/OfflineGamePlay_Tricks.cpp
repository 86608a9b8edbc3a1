/*
 * Plays out the tricks of a round. startTurn waits for a tap or a computer's decision, chooseCard
 * fixes the card and the next seat, and onThrowCard a moment later moves the card from hand to
 * trick and starts the next turn or ends the round. Until that message arrives, the trick and the
 * seats' hands are unchanged. awaitsChoice lets one choice per turn through, so a tap and the
 * timeout cannot both play a card.
 */
#include "cards/offline/OfflineGamePlay.h"
#include "cards/offline/OfflineProfileWidget.h"
#include "core/native/Native.h"
#include "engine/Runtime.h"
#include "engine/base/Strings.h"
#include "framework/ZSerialisationUtil.h"

namespace Tarlow {
namespace {

using ZLayer::ZSerialisationUtil;

constexpr float kComputerThinkTime = 2.5f;
constexpr float kCardMessageDelay = 0.1f;
constexpr float kRingStepTime = 0.9f;
/// The counter goes up as the trick arrives at the winner.
constexpr float kTrickCountDelay = 1;
constexpr float kRoundEndDelay = 1;

}  // namespace

void OfflineGamePlay::onRoundStart(const std::string& json) {
    isSpadeBroken = false;
    curState = OFFLINE_STATE_PLAYING;
    startTurn(ZSerialisationUtil::getValueMapFromString(json)["roundInfo"]["roundUserIndex"].asInt());
}

void OfflineGamePlay::startTurn(int seat) {
    turnUserIndex = seat;
    timerSeconds = kPlaySeconds;
    awaitsChoice = true;
    seatWidgets[seat]->SetTimerTo(100, 0);
    seatWidgets[seat]->SetTimerVisibilityTo(true);

    if (seat != userSeat) return runAfter(kComputerThinkTime, [this] { takeComputerTurn(); });
    if (game().getBoolForKey("vibrateEnable")) native().doVibrate();
    if (!thrownCards.empty()) game().playSFX("sounds/player_turn_sfx.mp3");
    movePlayableCardsUp();
}

void OfflineGamePlay::hideTurnTimers() {
    for (OfflineProfileWidget* seat : seatWidgets) seat->SetTimerVisibilityTo(false);
}

void OfflineGamePlay::updateCurrentTimer() {
    --timerSeconds;
    // The ring shows the share of time left: 15 of 20 seconds while playing gives 75, 7 of 10
    // while bidding gives 70.
    const int turnSeconds = curState == OFFLINE_STATE_BIDDING ? kBidSeconds : kPlaySeconds;
    seatWidgets[turnUserIndex]->SetTimerTo(100.f * timerSeconds / turnSeconds, kRingStepTime);

    // Only the user's open card choice times out here. During bidding awaitsChoice is false, and
    // the bid popup has its own countdown.
    if (timerSeconds != 0 || turnUserIndex != userSeat || !awaitsChoice) return;
    if (Card::lastCard) Card::lastCard->moveBack();
    playerAutoTurn();
}

void OfflineGamePlay::movePlayableCardsUp() { hand.raisePlayableCards(trick); }

void OfflineGamePlay::onCardClick(int cardId) {
    if (turnUserIndex == userSeat) chooseCard(cardId);
}

void OfflineGamePlay::takeComputerTurn() {
    const std::vector<CardInfo>& cards = seatWidgets[turnUserIndex]->hand;
    std::vector<int> candidates;
    for (const int position : fetchPlayableCards(cards, trick)) candidates.push_back(cards[position].id);
    native().sendFirebaseLog(
        formatted("Log 1: %zu %zu %d %zu", candidates.size(), candidates.size(), turnUserIndex, trick.size()));
    chooseCard(getBestCard(candidates, seatLevels[turnUserIndex], thrownCards, rng()));
}

// The user's seat has a hand in its widget and a level in seatLevels like the others, so the
// computer's way of choosing works for it too.
void OfflineGamePlay::playerAutoTurn() { takeComputerTurn(); }

void OfflineGamePlay::chooseCard(int cardId) {
    if (!std::exchange(awaitsChoice, false)) return;
    hand.disableCards();

    // The next seat is worked out on a copy, since trick itself grows only in onThrowCard. A
    // fourth card gives the turn to the trick's winner, an earlier one to the following seat.
    Trick played = trick;
    played.push_back({cardId, turnUserIndex});
    const int next = std::ssize(played) == kSeatCount ? checkForHighCard(played).seat : seatAfter(turnUserIndex);
    deliver(kCardMessageDelay, &OfflineGamePlay::onThrowCard,
            formatted(R"({"cardIndex":%d,"turnUserIndex":%d,"nextTurnUserIndex":%d})", cardId, turnUserIndex, next));
}

void OfflineGamePlay::onThrowCard(const std::string& json) {
    const ValueMap message = ZSerialisationUtil::getValueMapFromString(json);
    const int cardId = message["cardIndex"].asInt();
    const int seat = message["turnUserIndex"].asInt();
    hideTurnTimers();

    std::erase_if(seatWidgets[seat]->hand, [cardId](const CardInfo& card) { return card.id == cardId; });
    if (hand.remove(cardId)) hand.refreshPlayerCardDeck();
    thrownCards.push_back(cardId);
    trick.push_back({cardId, seat});
    pile.putCardOnTable(cardId, seat);

    // Has to be checked before completeTrick empties the trick; isSpadeBroken limits the animation
    // to once a round.
    if (breaksSpades(trick) && !std::exchange(isSpadeBroken, true)) pile.SpadeBreakAnimation();
    if (std::ssize(trick) == kSeatCount) completeTrick();

    if (std::ssize(thrownCards) < kDeckSize) return startTurn(message["nextTurnUserIndex"].asInt());
    deliver(kRoundEndDelay, &OfflineGamePlay::onRoundEnd, pointsTableMessage(rounds));
}

void OfflineGamePlay::completeTrick() {
    const int winner = checkForHighCard(trick).seat;
    const int tricks = ++rounds.back().roundCaptured[winner];
    const int bid = rounds.back().roundBids[winner];
    trick.clear();

    seatWidgets[winner]->UpdateHandWins(tricks, bid, kTrickCountDelay);
    pile.removeTableCards(seatWidgets[winner]->getPosition());
    // With a bid of 3, the third trick plays the success sound, and the others, the fourth
    // included, the ordinary one.
    if (winner == userSeat) game().playSFX(tricks == bid ? "sounds/bid_success_sfx.mp3" : "sounds/hand_win_sfx.mp3");
}

}  // namespace Tarlow
