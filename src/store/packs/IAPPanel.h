#pragma once

#include "core/screen/Screen.h"
#include "store/packs/IAPType.h"

namespace engine {
class ScrollView;
}

namespace Tarlow {

/// The store's grid of coin packs, or of cash packs.
class IAPPanel : public GameWidget {
public:
    IAPPanel(IAPType type, Size size);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void recreateTabs(const ValueVector& packs);

    IAPType iapType;
    ScrollView* grid = nullptr;
    Size cellSize;
    float gridOriginX = 0;
};

}  // namespace Tarlow
