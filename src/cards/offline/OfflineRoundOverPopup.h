#pragma once

#include "cards/common/ScoreTablePopup.h"

namespace Tarlow {

/// The offline game's scores after a round. The table takes it away for the next deal; after the last round it
/// reports the game and offers the way home.
class OfflineRoundOverPopup : public ScoreTablePopup {
public:
    OfflineRoundOverPopup(int playerSeat, int totalRounds, ValueMap pointsTable, bool showCloseButton);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildPlaceBadge(const ZLayer::LayoutData& element);
    void reportGame() const;

    void HD_homeBtnClick(ZLayer::ZButton*);
    void HD_closeBtnClick(ZLayer::ZButton*);

    bool showCloseButton;
};

}  // namespace Tarlow
