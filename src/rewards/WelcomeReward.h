#pragma once

#include <array>

#include "rewards/WelcomeRewardCell.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// Pays a new player's first coins and cash, and the extra coins of a Facebook login. Only collecting closes it.
class WelcomeReward : public GamePopup {
public:
    /// The flags say which of the two rewards are due.
    WelcomeReward(bool isGuestLoginReward, bool isLoginReward);

    void OnOrientationchange(int orientation) override;

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addBackground(const ZLayer::LayoutData& element);
    void addCards(const ZLayer::LayoutData& element);

    void HD_collectBtnClick(ZLayer::ZButton*);

    void onRewardCollected(ErrorCode code, const std::string& json);
    void payOut(int coins, int cash);
    void pay(WelcomeRewardType card, int amount);

    bool isGuestLoginReward;
    bool isLoginReward;
    ClipNode* hudCutOut = nullptr;
    ZLayer::ZButton* collectButton = nullptr;
    std::array<WelcomeRewardCell*, WELCOME_REWARD_TYPE_COUNT> rewardCells{};
};

}  // namespace Tarlow
