#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// The tutorial's two worked examples of a score. It is a panel of the table, not a popup of the stack.
class FTUEScorePopup : public GameWidget {
public:
    explicit FTUEScorePopup(Size size);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
};

}  // namespace Tarlow
