/*
 * Declares the level-up popup, whose level and rewards are fixed at construction while its nodes
 * are filled in as the layout is built.
 */
#pragma once

#include "core/screen/Screen.h"

namespace engine {
class Skeleton;
}

namespace Tarlow {

/// Celebrates a new level, flies its reward to the heads-up display and closes itself. The service has paid already.
class LevelUp : public GamePopup {
public:
    LevelUp(int level, int coins, int cash);

    void onDismissPopup(int, std::string) override;
    void OnOrientationchange(int) override;

private:
    // Chooses between the card and the plain banner, the single or double layout, and the longer
    // or shorter show.
    bool hasReward() const { return rewardCoins > 0 || rewardCash > 0; }

    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildDoubleReward(const ZLayer::LayoutData& element);
    Node* buildSingleReward(const ZLayer::LayoutData& element);
    Node* addBanner(Vec2 position);
    void addDigits(Vec2 position);
    Node* addIcon(bool isCoin, const ZLayer::LayoutData& element);
    Node* addToCashAndCoinLayer(Node* node, const ZLayer::LayoutData& element);

    void onIntroShown();
    void enableCashAndCoin();
    void flyReward();
    void closePopup();
    void playExit();

    // These three are never negative; the constructor raises lower values to 0.
    const int level;
    const int rewardCoins;
    const int rewardCash;

    ClipNode* hudCutOut = nullptr;
    Skeleton* levelSkeleton = nullptr;
    std::vector<Skeleton*> digitSkeletons;
    // Null when the layout has added no reward element, as for a level without a reward.
    Node* rewardLayer = nullptr;
    // Set by addIcon for the currencies that are shown; flyReward starts from here.
    Vec2 coinFlyFrom;
    Vec2 cashFlyFrom;
};

}  // namespace Tarlow
