#pragma once

#include "core/screen/Screen.h"

namespace engine {
class ScrollView;
}

namespace Tarlow {

/// The gifts that can be bought for a seated player. The inventory must be ready.
class GiftPopup : public GamePopup {
public:
    static constexpr const char* kAnalyticsName = "GiftPopup";

    explicit GiftPopup(int receiverIndex);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void fillGrid(Size cellSize);

    void onBackBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

    const int receiverIndex;
    ScrollView* giftList = nullptr;
};

}  // namespace Tarlow
