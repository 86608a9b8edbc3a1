/*
 * Drives a card game by tapping and dragging on the screen, and takes both its moves and its
 * expectations from the table's state on the service. playUntil is the loop beneath the phase and
 * turn waits: it tests a condition, has takeTurn bid or play if it can, and otherwise lets a
 * glance interval pass. The card queries pick cards by scale or interactivity and return sorted
 * ids, so that they compare directly with the service's lists.
 */
#include "support/OnlineTable.h"

#include "lobby/Seating.h"
#include "table/PlayerProfileWidget.h"

namespace support {

using namespace Tarlow;

namespace {

// Compared with a sum that grows by one glance interval per pass of playUntil, so it bounds
// passes: 900 / 0.25 is 3600. Time spent inside a move is not counted.
constexpr float kLongestGame = 900;
constexpr float kGlanceInterval = 0.25f;

}  // namespace

void OnlineTable::sitDown(int mode, int lobbyId) {
    seatPlayerAlone();
    goTo<GameplayScene>(mode, "", lobbyId, mode == GAME_MODE_QUICK ? 1 : 5, "");
    waitFor("Looking for Players Please Wait");
}

void OnlineTable::playUntil(const std::function<bool()>& condition, const std::string& what) {
    for (float waited = 0; !condition(); waited += kGlanceInterval) {
        // FAIL leaves only this function and the caller runs on. The check for an earlier fatal
        // failure makes later unmet waits give up on their first pass.
        if (waited > kLongestGame || HasFatalFailure()) FAIL() << "played in vain for " << what;
        if (!takeTurn()) wait(kGlanceInterval);
    }
}

void OnlineTable::playUntilPhase(const std::string& phase) {
    playUntil([&] { return isSeatedOnService() && tableOnService()["phase"].asString() == phase; }, phase);
    frames();
}

void OnlineTable::playUntilUsersTurn() {
    // The condition is tested before takeTurn could throw a card, so only bids are made here.
    playUntil([this] { return !playableCards().empty(); }, "the user's turn");
    wait(kGlanceInterval);
}

bool OnlineTable::takeTurn() {
    if (popups().getPopupWithId(POPUP_ID_BID_SELECT)) {
        tap("okBtn");
        return true;
    }
    if (playableCards().empty()) return false;
    // The cards may still be rising.
    wait(kGlanceInterval);
    // Null advice, or an advised card that is not interactable yet, ends in false, and playUntil
    // tries again after a glance.
    const Value advice = tableOnService()["advice"];
    for (Card* card : findAll<Card>()) {
        if (!advice.isNull() && card->isInteractable() && card->getCardId() == advice.asInt()) {
            throwCard(card);
            return true;
        }
    }
    return false;
}

void OnlineTable::throwCard(Card* card) {
    if (!card) return;
    // Where the card shows beside its right neighbour.
    const Vec2 grip = card->getPosition() + Vec2{-60, 100};
    // A card at (400, 50) is gripped at (340, 150) and dragged up to (340, 270).
    drag(grip, grip + Vec2{0, 120}, 0.05f);
}

bool OnlineTable::isSeatedOnService() { return !service.account()["tableId"].asString().empty(); }

Value OnlineTable::tableOnService(const ValueMap& patch) {
    return service.command({{"do", "table"}, {"patch", patch}});
}

PlayerProfileWidget* OnlineTable::seatAt(int position) const {
    const auto seats = findAll<PlayerProfileWidget>();
    const auto found = std::ranges::find(seats, position, &SeatWidget::getSeatPosition);
    return found == seats.end() ? nullptr : *found;
}

std::vector<int> OnlineTable::cardsWhere(const std::function<bool(Card*)>& isWanted) const {
    std::vector<int> ids;
    for (Card* card : findAll<Card>()) {
        if (card->getCardId() != kFaceDown && isWanted(card)) ids.push_back(card->getCardId());
    }
    std::ranges::sort(ids);
    return ids;
}

std::vector<int> OnlineTable::cardsInHand() const {
    // A card still scaling towards full size is not counted.
    return cardsWhere([](Card* card) { return card->getScale() == 1; });
}

std::vector<int> OnlineTable::playableCards() const { return cardsWhere(&Card::isInteractable); }

std::vector<int> OnlineTable::cardsOnTable() const {
    // A trick that is being collected has left the table.
    return cardsWhere([](Card* card) { return card->getScale() < 1 && !card->hasRunningActions(); });
}

void OnlineTable::expectTableAsOnService() {
    const Value state = tableOnService();
    const Value& round = state["round"];
    const int usersSeat = state["seat"].asInt();
    EXPECT_EQ(cardsInHand(), ascending(round["hands"].at(usersSeat)));
    EXPECT_EQ(cardsOnTable(), ascending(round["trick"]));
    for (int position = 0; position < kSeatCount; ++position) {
        // Positions count from the user, while the service's lists are indexed by seat.
        const int seat = seatAfter(usersSeat, position);
        const PlayerProfileWidget* widget = seatAt(position);
        ASSERT_NE(widget, nullptr);
        const Value account = service.account({}, state["seats"].at(seat)["id"].asString());
        EXPECT_EQ(static_cast<Label*>(widget->getChildByName("playerName"))->getText(), account["name"].asString());
        EXPECT_EQ(widget->GetPlayerBid(), round["bids"].at(seat).asInt());
        EXPECT_EQ(widget->GetCurrentHandWinsCount(), round["captured"].at(seat).asInt());
    }
}

std::vector<int> OnlineTable::ascending(const Value& cardIds) {
    std::vector<int> ids;
    for (const Value& id : cardIds.asVector()) ids.push_back(id.asInt());
    std::ranges::sort(ids);
    return ids;
}

}  // namespace support
