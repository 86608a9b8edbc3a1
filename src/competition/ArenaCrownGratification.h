#pragma once

#include "core/screen/Screen.h"

namespace engine {
class ClipNode;
}

namespace Tarlow {

/// Celebrates a new crown for a few seconds. The service pays its coins and cash when it hears that this was shown.
class ArenaCrownGratification : public GamePopup {
public:
    /// Of "crownId", "name", "coins" and "cash".
    explicit ArenaCrownGratification(const ValueMap& rewards);

private:
    void AssetsLoaded() override;
    void OnOrientationchange(int orientation) override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addCrownPart(const ZLayer::LayoutData& element);
    Node* addRewardPart(ZLayer::LayoutData element);
    void logRewards() const;

    void HD_closeBtnClick(ZLayer::ZButton*);

    void reportShown();
    void flyRewards(const ValueMap& reply);

    const int crownId;
    const std::string crownName;
    const int coinsReward;
    const int cashReward;

    ClipNode* hudCutOut = nullptr;
    Node* crownSprite = nullptr;
    // Null for what the crown does not bring.
    Node* coinStack = nullptr;
    Node* cashIcon = nullptr;
};

}  // namespace Tarlow
