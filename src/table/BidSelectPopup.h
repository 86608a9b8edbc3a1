#pragma once

#include "cards/common/BidGridPopup.h"

namespace Tarlow {

/// The user's bid at the online table, which closes it. When the time is up it goes without a bid: the service makes
/// one.
class BidSelectPopup : public BidGridPopup {
public:
    BidSelectPopup(BidCallback callback, int safeBid, bool transparent);

private:
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void HD_OnBidSelect(ZLayer::ZButton*) override;
    void onTimeUp() override { close(); }
    void close();

    BidCallback callback;
};

}  // namespace Tarlow
