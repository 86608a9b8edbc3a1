#pragma once

#include "competition/leaderboard/LeaderboardListPopup.h"

namespace Tarlow {

/// The player's prizes: those that wait to be claimed, and those that were.
class LeaderboardPrize : public LeaderboardListPopup {
public:
    LeaderboardPrize();

private:
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void setMessage();
    void showList(bool visible);

    void fetch(int tab, const ZServer::Callback& onResponse) override;
    void updateListView(const ValueVector& prizes) override;

    Label* messageLabel = nullptr;
    Node* emptyPicture = nullptr;
};

}  // namespace Tarlow
