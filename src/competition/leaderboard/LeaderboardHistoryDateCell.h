#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// The heading of one finished board.
class LeaderboardHistoryDateCell : public GameWidget {
public:
    LeaderboardHistoryDateCell(std::string date, Size size);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    std::string date;
};

}  // namespace Tarlow
