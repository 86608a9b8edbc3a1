#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// What one of the first five places wins.
class RewardPriceCell : public GameWidget {
public:
    RewardPriceCell(int rank, int price, Size size);

    /// Does nothing before the widget is built.
    void updatePrice(const std::string& text);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    int rank;
    int price;
    Label* priceLabel = nullptr;
};

}  // namespace Tarlow
