#pragma once

#include "friends/hub/PlayerCell.h"

namespace Tarlow {

/// A player whom the search has found. The row can send one friend request.
class FindCell : public PlayerCell {
public:
    FindCell(Size size, ValueMap player) : PlayerCell(size, std::move(player)) {}

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    void HD_OnAddAsFriendClick(ZLayer::ZButton* addButton);
};

}  // namespace Tarlow
