#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// The crown that is being played for, over a bar of crown points with the rewards along it. It shows the profile it
/// was built with, and hides the busy overlay once it has loaded.
class ArenaPopup : public GamePopup {
public:
    explicit ArenaPopup(ValueMap profile);

    /// Shows the counter for a while, flies coins or cash to it, and counts it up from the player's balance.
    void playCoinAnimation(bool isCoins, Vec2 from, int newBalance);
    void forceDismiss();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addLabel(const ZLayer::LayoutData& element);
    Node* addCrownPart(const ZLayer::LayoutData& element);
    Node* addBarPart(const ZLayer::LayoutData& element);
    Node* addCounterPart(const ZLayer::LayoutData& element);
    Node* addButton(const ZLayer::LayoutData& element);
    Node* addPointsMarker(const ZLayer::LayoutData& element);
    void addRewardMarkers(const ZLayer::LayoutData& element);
    float xOnBar(int pointsAlong) const;

    void HD_crownCollectionBtnClick(ZLayer::ZButton*);
    void HD_rulesBtnClick(ZLayer::ZButton*);
    void HD_closeBtnClick(ZLayer::ZButton*);
    void onDismissPopup(int popupId, std::string data) override;

    void onGetArenaCrownCollectionRequest(ErrorCode code, const std::string& json);

    const ValueMap profileData;
    const int crownId;
    const int points;
    const int maxPoints;

    Node* progressBar = nullptr;
    Node* coinCounterLayer = nullptr;
    Node* coinIcon = nullptr;
    Node* cashIcon = nullptr;
    Label* coinsLabel = nullptr;
};

}  // namespace Tarlow
