#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// One gift with its price. A tap on either buys it and sends it.
class GiftCell : public GameWidget {
public:
    /// `gift` is its entry of the configuration.
    GiftCell(Size size, const ValueMap& gift, int receiverIndex);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addCurrency(const std::string& frameName, const ZLayer::LayoutData& element);
    Node* addGift(const ZLayer::LayoutData& element);
    void listenForTaps();

    void HD_OnGiftBtnClick(ZLayer::ZButton*);

    const int receiverIndex;
    const int giftId;
    const int coins;
    const int cash;
    bool isTapArmed = false;
};

}  // namespace Tarlow
