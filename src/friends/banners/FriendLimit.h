#pragma once

#include "friends/banners/FriendBanner.h"

namespace Tarlow {

/// Says that the player has as many friends as allowed, or too few coins for a challenge.
class FriendLimit : public FriendBanner {
public:
    /// Logs the refusal and slides the banner in.
    static void showLimitReached(BannerRow row = BannerRow::Upper);

    explicit FriendLimit(bool friendLimit);

private:
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    bool friendLimit;
};

}  // namespace Tarlow
