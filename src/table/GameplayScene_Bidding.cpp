/*
 * Runs the bidding of a round, from the first bidder's turn to the last bid. The popup only sends
 * the chosen bid; seats, speech bubble and turn change when the server's event reports it. Each
 * such event first ends the deal and closes the popup, then opens it again if the turn has come to
 * the user.
 */
#include "core/screen/Dealer.h"
#include "core/screen/Guidance.h"
#include "core/screen/Texts.h"
#include "server/SocketManager.h"
#include "table/BidSelectPopup.h"
#include "table/GameplayScene.h"
#include "table/OnlineGame.h"
#include "table/PlayerProfileWidget.h"

namespace Tarlow {
namespace {

/// From a round's first event until the last card has turned.
constexpr float kDealTime = 10;

// In the first game the popup makes room for the dealer's hint.
constexpr float kHintedPopupScale = 0.8f;
constexpr Vec2 kHintedPopupDrop{0, 90};

}  // namespace

void GameplayScene::awaitFirstBid(const ValueMap& message) {
    const Value& roundInfo = message["roundInfo"];
    turnSeat = seatIn(roundInfo["roundUserIndex"]).value_or(kNoSeat);
    if (roundInfo.has("roundIndex")) roundIndex = roundInfo["roundIndex"].asInt();
    // The timer comes in milliseconds and loses its fraction: 14500 gives 14 seconds, and the
    // seats then get 140.
    turnTimeLeft = message.has("timer") ? message["timer"].asInt() / 1000 : turnSeconds();
    for (PlayerProfileWidget* seat : playerWidgets) seat->SetTimerTo(turnTimeLeft * 10.f, 0);
    startTurnTimer(isUsersTurn() ? kDealTime : 0);

    if (!isUsersTurn()) return;
    if (isRejoin) return showBidPopup();
    duringDeal(kDealTime, [this] { showBidPopup(); });
}

void GameplayScene::showBidPopup() {
    // Callers need not check whose turn it is. The turn or the connection may also have gone while
    // the deal was running.
    if (!sockets().isConnected() || !isUsersTurn()) return;
    auto* popup = openPopup<BidSelectPopup>(ifAlive(this, &GameplayScene::HD_playerBidInput), safeBid, false);
    hand.showAbove(popup);
    if (isFirstGame) showBidHint(popup);
}

void GameplayScene::showBidHint(ZLayer::ZPopup* bidPopup) {
    ftueBidCalloutSprite->setVisible(true);
    ftueBidCalloutLabel->setVisible(true);
    addChild(ftueHighlightNode = spotlightOn(dealerAnimation->getPosition()));

    // On a screen of 1920 by 1080 the centre is (960, 540). A fifth of it, (192, 108), centres the
    // shrunken popup, and the drop lowers it to (192, 18).
    bidPopup->setTransperancy(0);
    bidPopup->setScale(kHintedPopupScale);
    // A layer shrinks towards its lower left corner.
    bidPopup->setPosition(visibleCentre() * (1 - kHintedPopupScale) - kHintedPopupDrop);
}

void GameplayScene::closeBidSelectPopup() {
    hand.putUnderPopups();
    ftueBidCalloutSprite->setVisible(false);
    ftueBidCalloutLabel->setVisible(false);
    if (ftueHighlightNode) ftueHighlightNode->removeFromParent();
    popups().dismissThis(POPUP_ID_BID_SELECT);
}

void GameplayScene::HD_playerBidInput(int bid) {
    logFirstGameStep(14);
    sockets().emit(EMIT_MAKE_BID, {{"bid", bid}});
}

void GameplayScene::HD_BidPlaced(const std::string& json) {
    // This must precede showBidPopup below: it cancels the popup that awaitFirstBid may still have
    // pending and shows the whole hand.
    finishDeal();
    closeBidSelectPopup();
    const ValueMap message = readMessage(json);

    if (const auto bidder = seatIn(message["turnUserIndex"]); bidder && message.has("bid")) {
        const int bid = message["bid"].asInt();
        playerWidgets[*bidder]->UpdateHandWins(0, bid, 0);
        game().playSFX("sounds/19_BidSelectSFX.mp3");
        showSpeechBubble(*bidder, filledText("I bid %d", {std::to_string(bid)}));
    }
    if (const auto next = seatIn(message["nextTurnUserIndex"])) {
        passTurn(*next);
        showBidPopup();
    }
}

}  // namespace Tarlow
