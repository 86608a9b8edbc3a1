#pragma once

#include "cards/CardRules.h"
#include "cards/common/SeatWidget.h"

namespace Tarlow {

/// A seat of the offline table, with the cards that its player holds.
class OfflineProfileWidget : public SeatWidget {
public:
    /// The user sits in seat 0, so a seat's number is also its position.
    OfflineProfileWidget(int seat, Size size) : SeatWidget(seat, seat, size) {}

    /// In hand order.
    std::vector<CardInfo> hand;

private:
    Node* buildSeatElement(const ZLayer::LayoutData& element) override;
};

}  // namespace Tarlow
