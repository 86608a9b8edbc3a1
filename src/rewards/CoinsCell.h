#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

enum COINS_TYPE : int { COINS_TYPE_REWARD_VIDEO, COINS_TYPE_DAILY };

/// One step of the free coins' ladder.
class CoinsCell : public GameWidget {
public:
    enum class State { Collected, Available, Locked };

    CoinsCell(int coins, int cash, std::string image, State state, COINS_TYPE type, Size size);

    void changeState(State state);
    /// Flies what the row shows to the heads-up display, which counts up to those balances.
    void payOut(int newCoins, int newCash);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addCollect(const ZLayer::LayoutData& element);
    Node* addPicture(const std::string& frameName, const ZLayer::LayoutData& element);
    Node* addAmount(int amount, const ZLayer::LayoutData& element);

    void HD_OnCollectClick(ZLayer::ZButton*);

    const COINS_TYPE coinsType;
    const int coins;
    const int cash;
    const std::string image;
    State cellState;

    Sprite* baseSprite = nullptr;
    Node* coinImage = nullptr;
    Node* cashImage = nullptr;
    Sprite* claimedBase = nullptr;
    ZLayer::ZButton* collectButton = nullptr;
    /// Everything that is faint while the row is locked.
    std::vector<Node*> dimmedParts;
};

}  // namespace Tarlow
