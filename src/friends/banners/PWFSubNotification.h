#pragma once

#include "friends/banners/FriendBanner.h"

namespace Tarlow {

/// Says that somebody has accepted the player's friend request.
class PWFSubNotification : public FriendBanner {
public:
    explicit PWFSubNotification(ValueMap profile);

private:
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
};

}  // namespace Tarlow
