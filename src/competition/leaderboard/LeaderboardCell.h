#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// One row of a ranking: the medal or the rank, the picture, the name and the coins won.
class LeaderboardCell : public GameWidget {
public:
    /// The player's own row is highlighted.
    LeaderboardCell(bool isHighlighted, ValueMap row, Size size);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addRowBase(const ZLayer::LayoutData& element);
    Node* addProfile(const ZLayer::LayoutData& element);
    Node* addRank(const ZLayer::LayoutData& element);

    const ValueMap data;
    bool isHighlighted;
    int rank;
};

}  // namespace Tarlow
