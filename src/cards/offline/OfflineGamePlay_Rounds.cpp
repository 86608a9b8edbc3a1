/*
 * Carries a round from its deal through the four bids to its score popup. Steps are written as
 * JSON messages, many of them handed over after a delay, and the receiving handler changes the
 * state. distributeCards opens a record in rounds, the bids and captured tricks fill it, and
 * onRoundEnd shows the scores and plans the next deal. The user's bids and the computer seats'
 * bids alike pass through placeBid and HD_BidPlaced.
 */
#include "cards/offline/OfflineBidSelectPopup.h"
#include "cards/offline/OfflineGamePlay.h"
#include "cards/offline/OfflineProfileWidget.h"
#include "cards/offline/OfflineRoundOverPopup.h"
#include "engine/Runtime.h"
#include "engine/base/Strings.h"
#include "framework/ZSerialisationUtil.h"
#include "table/InGameScoreBoard.h"

namespace Tarlow {
namespace {

using ZLayer::ZSerialisationUtil;

constexpr float kBidDelay = 2;
constexpr float kUserBidDelay = 0.25f;
constexpr float kNextDealDelay = 3;

}  // namespace

void OfflineGamePlay::deliver(float seconds, MessageHandler handler, std::string json) {
    runAfter(seconds, [this, handler, json = std::move(json)] { (this->*handler)(json); });
}

void OfflineGamePlay::distributeCards() {
    // Comes first because bids and captured tricks are written to rounds.back(), and the size of
    // the list serves as the round number.
    rounds.emplace_back();
    const auto hands = dealHands(dealLimits, game().cardsConfig, rng());
    for (int seat = 0; seat < kSeatCount; ++seat) seatWidgets[seat]->hand = hands[seat];

    // Only the user's cards go into the message, for example {"deck": [3,17]}; the computer seats'
    // cards stay in their widgets.
    std::string deck;
    for (const CardInfo& card : hands[userSeat]) deck += (deck.empty() ? "" : ",") + std::to_string(card.id);
    onRoundInit(R"({"deck": [)" + deck + "]}");
}

void OfflineGamePlay::onRoundInit(const std::string& json) {
    popups().discard(roundOverPopup);
    for (OfflineProfileWidget* seat : seatWidgets) seat->UpdateHandWins(0, 0, 0);
    thrownCards.clear();
    curState = OFFLINE_STATE_BIDDING;
    createCards(json);

    // One draw sets both: roundStarter stays put through the bidding to mark where it ends, while
    // turnUserIndex moves on.
    turnUserIndex = roundStarter = game().getRandom(0, kSeatCount - 1);
    if (roundStarter == userSeat) {
        runAfter(kBidDelay, [this] { showBidPopup(); });
    } else {
        placeBid(kBidDelay, roundStarter, getSafeBidFor(roundStarter));
    }

    timerSeconds = kBidSeconds;
    for (OfflineProfileWidget* seat : seatWidgets) seat->SetTimerTo(100, 0);
    // One timer ticks through the whole round; a new turn only resets timerSeconds, and onRoundEnd
    // stops the ticking.
    schedule(kTurnTimer, 1, [this] { updateCurrentTimer(); });
}

void OfflineGamePlay::createCards(const std::string& deckJson) {
    const ValueMap message = ZSerialisationUtil::getValueMapFromString(deckJson);
    std::vector<int> cardIds;
    for (const Value& cardId : message["deck"].asVector()) cardIds.push_back(cardId.asInt());
    hand.deal(cardIds, [this](int cardId) { onCardClick(cardId); });
}

int OfflineGamePlay::getSafeBidFor(int seat) const {
    return safeBid(seatWidgets[seat]->hand, game().cardsConditionVO->getVO()[CardsConditionVO::kBidRange],
                   seat == userSeat ? kUserLevel : seatLevels[seat]);
}

void OfflineGamePlay::placeBid(float seconds, int seat, int bid) {
    deliver(seconds, &OfflineGamePlay::HD_BidPlaced,
            formatted(R"({"bid":%d,"turnUserIndex":%d,"nextTurnUserIndex":%d})", bid, seat, seatAfter(seat)));
}

void OfflineGamePlay::showBidPopup() {
    if (scenes().getCurrentScene() != this) return;
    bidPopup = openPopup<OfflineBidSelectPopup>(ifAlive(this, &OfflineGamePlay::HD_playerBidInput),
                                                getSafeBidFor(userSeat), false);
    // The hand lies over the popup so that the cards can be seen while bidding, until
    // HD_playerBidInput puts it back.
    hand.showAbove(bidPopup.get());
}

void OfflineGamePlay::HD_playerBidInput(int bid) {
    hand.putUnderPopups();
    placeBid(kUserBidDelay, userSeat, bid);
}

void OfflineGamePlay::HD_BidPlaced(const std::string& json) {
    const ValueMap message = ZSerialisationUtil::getValueMapFromString(json);
    const int bidder = message["turnUserIndex"].asInt();
    const int bid = message["bid"].asInt();
    seatWidgets[bidder]->UpdateHandWins(0, bid, 0);
    rounds.back().roundBids[bidder] = bid;

    turnUserIndex = message["nextTurnUserIndex"].asInt();
    timerSeconds = kBidSeconds;
    // When the next seat is the starter again, all four have bid. If seat 2 began, play starts
    // after the bid that names 2 as next.
    if (turnUserIndex == roundStarter) {
        onRoundStart(formatted(R"({"roundInfo":{"roundIndex":%zu,"roundUserIndex":%d,"roundStatus":2}})", rounds.size(),
                               roundStarter));
    } else if (turnUserIndex == userSeat) {
        showBidPopup();
    } else {
        placeBid(kBidDelay, turnUserIndex, getSafeBidFor(turnUserIndex));
    }
}

void OfflineGamePlay::onRoundEnd(const std::string& json) {
    if (scenes().getCurrentScene() != this) return;
    hideTurnTimers();
    InGameScoreBoard::closeIn(this);
    curState = OFFLINE_STATE_ROUND_OVER;
    unschedule(kTurnTimer);

    pointsTable = ZSerialisationUtil::getValueMapFromString(json)["pointsTable"].asMap();
    roundOverPopup = openPopup<OfflineRoundOverPopup>(userSeat, kRoundCount, pointsTable, false);
    // After rounds one to four another deal follows; at five nothing is scheduled and the popup
    // offers the way out.
    if (std::ssize(rounds) < kRoundCount) runAfter(kNextDealDelay, [this] { distributeCards(); });
}

}  // namespace Tarlow
