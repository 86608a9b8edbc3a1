#pragma once

#include "cards/common/SeatWidget.h"

namespace Tarlow {

/// A seat of the tutorial's table: a picture, a name, the tricks against the bid and one plain ring.
class FTUEProfileWidget : public SeatWidget {
public:
    /// The user sits in seat 0, so a seat's number is also its position.
    FTUEProfileWidget(int seat, Size size) : SeatWidget(seat, seat, size) {}

    void SetTimerVisibilityTo(bool visible) override;
    /// Fills the ring and lets it run down, or empties it. Nothing happens when it runs out.
    void startTimer(bool runs);

private:
    Node* buildSeatElement(const ZLayer::LayoutData& element) override;
    std::string counterText() const override;
};

}  // namespace Tarlow
