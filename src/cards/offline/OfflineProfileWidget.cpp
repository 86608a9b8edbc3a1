/*
 * Fills a seat's coin and level labels with its player's stored figures, as text styled to the
 * element's size, and leaves other elements to SeatWidget.
 */
#include "cards/offline/OfflineProfileWidget.h"

namespace Tarlow {
namespace {

constexpr TextStyle kFigure{.size = 25};

}  // namespace

Node* OfflineProfileWidget::buildSeatElement(const ZLayer::LayoutData& element) {
    const auto figure = [&](const char* key) {
        return add(label(player()->getStrValueFor(key), kFigure.within(element.size)), element);
    };
    if (element.is("Label", "playerCoins")) return figure(PlayerDetailVO::kCoins);
    if (element.is("Label", "levelNum")) return figure(PlayerDetailVO::kLevel);
    return SeatWidget::buildSeatElement(element);
}

}  // namespace Tarlow
