#pragma once

#include "core/screen/Screen.h"
#include "store/inventory/InventoryType.h"

namespace Tarlow {

/// One item, large, under its name.
class InventoryPreview : public GamePopup {
public:
    /// The image is that of `imageOf`.
    InventoryPreview(std::string name, std::string image, InventoryType type);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    void HD_closeBtnClick(ZLayer::ZButton*);

    std::string displayName;
    std::string imagePath;
    InventoryType inventoryType;
};

}  // namespace Tarlow
