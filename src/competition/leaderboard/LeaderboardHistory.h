#pragma once

#include "competition/leaderboard/LeaderboardListPopup.h"

namespace Tarlow {

/// The finished boards of one kind: for each its date, then its winners.
class LeaderboardHistory : public LeaderboardListPopup {
public:
    LeaderboardHistory();

private:
    void fetch(int tab, const ZServer::Callback& onResponse) override;
    void updateListView(const ValueVector& boards) override;
};

}  // namespace Tarlow
