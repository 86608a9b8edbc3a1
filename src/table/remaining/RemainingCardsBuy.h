#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// The offer of a look at the remaining cards, which covers their grid. A touch that ends elsewhere closes both.
class RemainingCardsBuy : public GameWidget {
public:
    static constexpr const char* kNodeName = "rbuy";

    static void closeIn(Node* table);
    /// How long the look lasts that is bought while that many are left in the round; 0 when none is configured.
    static int secondsOfLook(int countersRemaining);

    /// `onBuy` hears of a purchase just before it is asked for.
    RemainingCardsBuy(int countersRemaining, Size size, std::function<void()> onBuy);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addBuyButton(const ZLayer::LayoutData& element);

    void HD_OnRemainingCardsBuyClick(ZLayer::ZButton*);

    const int countersRemaining;
    const int price;
    const std::function<void()> onBuy;
};

}  // namespace Tarlow
