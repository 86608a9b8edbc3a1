#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// A row that shows another player: its plate and the picture, for a subclass to add the rest to.
class PlayerCell : public GameWidget {
protected:
    PlayerCell(Size size, ValueMap player);

    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    std::string playerId() const { return rowData["_id"].asString(); }
    Label* nameLabel(TextStyle style) const;
    Label* levelLabel(const TextStyle& style) const { return label(rowData["level"].asString(), style); }

    /// Static, since the row is often gone before its request is answered.
    static void HD_OnFriendRequestComplete(ErrorCode code, const std::string& answer);

    const ValueMap rowData;
};

/// Puts the sign for adding a player on a button without a caption.
ZLayer::ZButton* withAddPlayerIcon(ZLayer::ZButton* button, float scale);

}  // namespace Tarlow
