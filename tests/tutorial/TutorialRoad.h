/*
 * Gives the tutorial tests the moves of a player: wait for the card on offer, throw it, and step
 * through the lessons. A card counts as offered only while it is the sole playable one, and the
 * waiting and throwing both rest on that. An offer should therefore be awaited before it is
 * thrown.
 */
#pragma once

#include "cards/Card.h"
#include "core/data/TutorialFlag.h"
#include "support/OnlineTest.h"

namespace Tarlow {

/// The player's part in the tutorial's script.
class TutorialRoad : public support::OnlineTest {
protected:
    /// Null unless exactly one card can be played.
    Card* offeredCard() const {
        std::vector<Card*> cards = findAll<Card>();
        std::erase_if(cards, [](const Card* card) { return !card->isInteractable(); });
        return cards.size() == 1 ? cards.front() : nullptr;
    }

    void waitForOffer(int cardId) {
        waitUntil([&] { return offeredCard() && offeredCard()->getCardId() == cardId; }, 10, "the offered card");
        wait(0.7f);
    }

    void throwOfferedCard() {
        // In a helper this ends only the helper; the test that called it runs on.
        ASSERT_NE(offeredCard(), nullptr);
        // Takes hold left of and above the card's position and pulls straight up. From 640, 100
        // the drag runs from 580, 200 to 580, 400.
        const Vec2 corner = offeredCard()->getPosition() + Vec2{-60, 100};
        drag(corner, corner + Vec2{0, 200});
    }

    void next() {
        waitFor("Next");
        tap("Next");
    }

    /// As fast as the script allows.
    void playToTheEnd() {
        // Each of the two cards is followed by three lessons. It stops at Play Now without tapping
        // it, so the caller decides when to leave.
        for (const int cardId : {13, 12}) {
            waitForOffer(cardId);
            throwOfferedCard();
            for (int lesson = 0; lesson < 3; ++lesson) next();
        }
        waitFor("Play Now");
    }

    // The service's copy of the flag, which can differ from the client's.
    int storedFlag() { return service.account()["tutorialFlag"].asInt(); }

    std::vector<std::string> loggedValues(const std::string& eventName) const {
        std::vector<std::string> values;
        for (const auto& event : host.events) {
            if (event.name == eventName) values.push_back(event.value);
        }
        return values;
    }
};

}  // namespace Tarlow
