#pragma once

#include "friends/FriendTypes.h"
#include "friends/banners/FriendBanner.h"

namespace Tarlow {

/// A friend request that has just arrived, to accept or decline.
class PWFRequest : public FriendBanner {
public:
    explicit PWFRequest(ValueMap profile);

private:
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    void HD_onAcceptBtnClick(ZLayer::ZButton*) { answer(FRIEND_ACTION_ACCEPT); }
    void HD_onDeclineBtnClick(ZLayer::ZButton*) { answer(FRIEND_ACTION_DECLINE); }
    void answer(FriendAction action);
};

}  // namespace Tarlow
