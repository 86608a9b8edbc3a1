/*
 * Brings a table back to where its game stood, using the state held in rejoinData.
 * setAfterRejoinGame is the entry: a table that was still searching returns to matchmaking, while
 * a running one goes through restoreRunningGame, which picks bidding, tricks or round end by the
 * round's status. The pieces are packed as JSON and fed to the table's own message handlers, and
 * isRejoin is cleared once they have run.
 */
#include "engine/io/Json.h"
#include "table/GameplayScene.h"
#include "table/OnlineGame.h"
#include "table/PlayerProfileWidget.h"
#include "table/remaining/RemainingCardsCounter.h"

// A running game is rebuilt by handing the table the events that it has missed.
namespace Tarlow {
namespace {

enum TableStatus { kSearching = 1, kRunning = 2 };
enum RoundStatus { kBidding = 1, kPlaying = 2, kRoundOver = 3 };

}  // namespace

void GameplayScene::setAfterRejoinGame() {
    const int status = rejoinData["status"].asInt();
    if (status == kSearching) {
        curState = TABLE_STATE_MATCHMAKING;
        hasAskedForSeat = true;
        prepareBeforeMatchMaking(true);
    }
    if (status == kRunning) {
        listenToFriends();
        restoreRunningGame();
        for (const std::string& id : mutedPlayerIds) {
            if (PlayerProfileWidget* seat = getPlayerByPlayerId(id)) seat->setMuteChat(true);
        }
        remainingCardsLayer->restore(*game().seatedPlayer(mySeatIndex), rejoinData["remainingCards"]);
    }
    initializeAds();
    // Cleared last, because onRoundStart and onThrowCard read it during the rebuild: the one to
    // take spades as broken already, the other to hold back the turn sound and the offer.
    isRejoin = false;
}

void GameplayScene::restoreRunningGame() {
    pointsTable = rejoinData["pointsTable"].asMap();
    if (!rejoinData.has("roundInfo")) return;

    const bool autoTurn = rejoinData["players"].at(mySeatIndex)[PlayerDetailVO::kAutoTurn].asBool();
    onAutoTurnListener(toJson(ValueMap{{"data", ValueMap{{"flag", autoTurn}}}}));

    const ValueMap roundInfo = rejoinData["roundInfo"].asMap();
    const ValueMap deal{
        {"deck", rejoinData["deck"]}, {"timer", rejoinData["timer"]}, {"safeBid", rejoinData["safeBid"]}};
    roundIndex = roundInfo["roundIndex"].asInt();
    switch (roundInfo["roundStatus"].asInt()) {
        case kBidding: return restoreBidding(deal, roundInfo);
        case kPlaying: return restoreTricks(deal, roundInfo);
        case kRoundOver: return onRoundEnd(toJson(ValueMap{{"pointsTable", pointsTable}}));
        default: return;
    }
}

void GameplayScene::restoreBidding(ValueMap deal, ValueMap roundInfo) {
    roundInfo["roundUserIndex"] = rejoinData["turnUserIndex"];
    deal["roundInfo"] = roundInfo;
    onRoundInit(toJson(deal));
    showTricksAndBids(ValueMap{{"bids", roundInfo["bids"]}});
}

void GameplayScene::restoreTricks(const ValueMap& deal, const ValueMap& roundInfo) {
    onRoundInit(toJson(deal));
    // The empty message names no bids and no leader, so this just resets the round. The real
    // counts must come after it, since onRoundStart sets the won tricks to 0.
    onRoundStart("{}");
    showTricksAndBids(roundInfo);

    const ValueVector& cards = rejoinData["thrownCards"].asVector();
    for (int i = 0; i < std::ssize(cards); ++i) {
        const int seat = rejoinData["thrownCardsUserSeq"].at(i).asInt();
        onThrowCard(toJson(ValueMap{{"cardIndex", cards[i]}, {"turnUserIndex", seat}}));
    }
    const auto turn = seatIn(rejoinData["turnUserIndex"]);
    if (!turn) return;
    passTurn(*turn);
    // Must follow passTurn, which fills in a whole turn. A timer of 12500 leaves 12 seconds.
    turnTimeLeft = rejoinData["timer"].asInt() / 1000;
    // The replayed throws name no next player, so the user's cards have not been raised yet.
    if (isUsersTurn()) movePlayableCardsUp(true);
}

}  // namespace Tarlow
