#pragma once

#include "cards/offline/OfflineBidSelectPopup.h"
#include "cards/offline/OfflineGamePlay.h"
#include "cards/offline/OfflineProfileWidget.h"
#include "cards/offline/OfflineRoundOverPopup.h"
#include "support/GameTest.h"

namespace Tarlow {

/// A player at the offline table, who knows only what shows on it.
template <class Base = support::GameTest>
class OfflineTable : public Base {
protected:
    static void seatPlayers() {
        game().setGamePlayers(R"({"players":[{"name":"Guest","image":1,"inventorySelectedFrame":1},
            {"name":"Bot-1","image":3,"inventorySelectedFrame":1}, {"name":"Bot-2","image":4,"inventorySelectedFrame":1},
            {"name":"Bartholomew the Third","image":5,"inventorySelectedFrame":1}]})");
    }

    void sitDown() {
        seatPlayers();
        goTo<OfflineGamePlay>(kEasy, kEasy, kMid, kHard);
        this->waitFor("Bot-1");
    }

    OfflineProfileWidget* seat(int position) const {
        return support::firstOf(
            this->template findAll<OfflineProfileWidget>(),
            [position](SeatWidget* seat) { return seat->getSeatPosition() == position; }, "seat");
    }

    /// Those in the hand are full size; topmost first.
    std::vector<Card*> cardsWhere(auto isWanted) const {
        std::vector<Card*> cards = this->template findAll<Card>();
        std::erase_if(cards, std::not_fn(isWanted));
        return cards;
    }
    std::vector<Card*> handCards() const {
        return cardsWhere([](Card* card) { return card->getScale() == 1; });
    }
    std::vector<Card*> playableCards() const { return cardsWhere(&Card::isInteractable); }

    int timesHeard(const std::string& sound) const { return std::ranges::count(this->sounds.played, sound); }
    int cardsThrown() const { return timesHeard("sounds/trhow_card_sfx.mp3"); }

    void waitForUsersTurn() {
        this->waitUntil([this] { return !playableCards().empty(); }, 40, "the user's turn");
        this->wait(0.3f);
    }

    /// Where the card shows beside its right neighbour.
    static Vec2 gripOf(Card* card) { return card->getPosition() + Vec2{-60, 100}; }
    void throwCard(Card* card) {
        if (card) this->drag(gripOf(card), gripOf(card) + Vec2{0, 120}, 0.05f);
    }
    /// The one that may be played first, from the right.
    Card* firstPlayable() const { return support::firstOf(playableCards(), "card that may be played"); }

    /// Takes the suggested bid and always plays the highest card.
    void playRoundHigh() {
        this->waitFor("OK");
        this->tap("OK");
        for (int trick = 0; trick < 12; ++trick) {
            waitForUsersTurn();
            const std::vector<Card*> playable = playableCards();
            if (playable.empty()) return ADD_FAILURE() << "no card may be played";
            throwCard(std::ranges::max(playable, {}, [](Card* card) { return card->getCardId() % 13; }));
            this->wait(0.5f);
        }
        // The last card plays itself.
        this->waitFor("Total", 40);
    }
};

}  // namespace Tarlow
