#pragma once

#include "core/screen/Screen.h"

namespace engine {
class Progress;
}

namespace Tarlow {

/// The table's button for a paid look at the cards that are still out, with the number of looks left in this round and
/// a ring for the time left of the last. It lies at the table's origin, and opens its views as children of the table.
class RemainingCardsCounter : public Node {
public:
    /// Hidden until it is shown for a round's play.
    RemainingCardsCounter(int gameMode, int rounds);

    /// Builds those of the table's elements that are its own.
    Node* buildPart(const ZLayer::LayoutData& element);

    /// All of a round's looks are on offer again.
    void startRound(int newRoundIndex);
    /// Closes the views and hides the button.
    void endRound();
    void setCountersRemaining(int count);
    bool isViewOpen() const;

    /// Takes the service's answer to a purchase. One that brings no time closes the views.
    void updateTheRemainingCardsWidget(const ValueMap& data);
    /// After a rejoin, from the user's seat and the cards that were sent along.
    void restore(const PlayerDetailVO& user, const Value& remainingCards);
    void onCardThrown(int cardId);

    /// Sets the ring and the grid by the clock, which runs on while the game is in the background.
    void runViewTime();
    /// Moves the views to where the button is now.
    void placeViews();

private:
    void HD_onRemainingCardBtnClick();
    void logEventsForRemainingCards() const;

    const int gameMode;
    const int rounds;
    int roundIndex = 0;
    int countersRemaining = 0;
    /// In wall-clock milliseconds.
    double viewEndsAt = 0;

    ZLayer::ZButton* button = nullptr;
    Progress* remainingCardsTimer = nullptr;
    Label* remainingCardsCounterLabel = nullptr;
};

}  // namespace Tarlow
