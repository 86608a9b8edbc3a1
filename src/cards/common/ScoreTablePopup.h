#pragma once

#include "cards/common/PointsTable.h"
#include "core/screen/Screen.h"

namespace ZLayer {
class ZProfilePic;
}

namespace Tarlow {

/// What the round-over popups have in common, built from the layout "RoundOver": a column of scores for each player,
/// best first, under the round's title or the result's. Badges, the logo and the buttons are each popup's own.
class ScoreTablePopup : public GamePopup {
protected:
    /// A finished game that the user won is counted here. `nextRoundSeconds` is where the countdown starts.
    ScoreTablePopup(int popupId, int playerSeat, int totalRounds, ValueMap pointsTable, int nextRoundSeconds);

    /// Builds the layout, fills in the scores and, at the end of a game, plays its sound.
    void AssetsLoaded() override;
    /// An override takes its own elements and passes the rest on.
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    bool isGameOver() const { return roundIndex == totalRounds - 1; }
    bool hasWon() const { return isGameOver() && playerPlace == 0; }
    /// The column of a seat, or -1.
    int getIndex(int seat) const;
    /// How analytics end the name of the user's place: "_wins" to "_loses".
    const char* placeSuffix() const;

    const int playerSeat;
    const int totalRounds;
    const ValueMap pointsTable;
    /// Of the round that has just ended, from 0; -1 when the table names none.
    const int roundIndex;
    const SeatOrder seatByPlace;
    /// 0 is first.
    const int playerPlace;
    std::array<ZLayer::ZProfilePic*, kSeatCount> columnPics{};

private:
    Node* buildPicture(ZLayer::LayoutData element);
    Node* buildLabel(ZLayer::LayoutData element);
    Node* buildTitle(const ZLayer::LayoutData& element);
    Node* buildCountdown(const ZLayer::LayoutData& element);
    /// A game of fewer rounds has a shorter table, whose top stays in place.
    ZLayer::LayoutData shortened(ZLayer::LayoutData element) const;
    ZLayer::LayoutData inTotalsRow(ZLayer::LayoutData element) const;
    void populateScore();

    int countdownSeconds;
    /// Row by row, each from the left.
    std::vector<Label*> scoreCells;
    std::vector<Label*> totalCells;
};

}  // namespace Tarlow
