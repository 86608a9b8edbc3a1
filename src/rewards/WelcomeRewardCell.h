#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

enum WelcomeRewardType : int {
    WELCOME_REWARD_TYPE_COINS,
    WELCOME_REWARD_TYPE_CASH,
    /// The extra coins for a Facebook login.
    WELCOME_REWARD_TYPE_FB_REWARD,
    WELCOME_REWARD_TYPE_COUNT,
};

/// One card of the welcome reward. One that is not due is dimmed: a first-login prize has then been collected, and the
/// Facebook extra still waits for its login.
class WelcomeRewardCell : public GameWidget {
public:
    WelcomeRewardCell(WelcomeRewardType type, Size size, bool isDue);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildLoginHint(const ZLayer::LayoutData& element);
    Node* addTinted(Node* node, const ZLayer::LayoutData& element);

    WelcomeRewardType rewardType;
    bool isCollected;
    Colour tint;
};

}  // namespace Tarlow
