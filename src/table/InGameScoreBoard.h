#pragma once

#include "cards/common/PointsTable.h"
#include "core/screen/Screen.h"

namespace Tarlow {

/// The standings at the last round's end, beside the trophy button. A touch that ends elsewhere closes it.
class InGameScoreBoard : public GameWidget {
public:
    /// Opens a board to the right of a table's button, `drop` points lower.
    static InGameScoreBoard* openBeside(Node* button, const ValueMap& pointsTable, float drop = 0);
    /// Closes the table's board, if one is open.
    static void closeIn(Node* table);

    InGameScoreBoard(ValueMap pointsTable, Size size);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    const ValueMap pointsTable;
    const SeatOrder rowSeats;
};

}  // namespace Tarlow
