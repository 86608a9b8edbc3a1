#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"
#include "store/inventory/InventoryType.h"

namespace Tarlow {

/// Shows an item that was just bought or unlocked, and offers to use it. Once it is in use the popup closes with
/// {"refreshList":true} and leaves the busy overlay up for the inventory.
class InventoryPurchased : public GamePopup {
public:
    /// The image is that of `imageOf`; the item is the entry of the service's list.
    InventoryPurchased(std::string name, std::string image, InventoryType type, ValueMap item);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    void HD_okayBtnClick(ZLayer::ZButton*);
    void HD_closeBtnClick(ZLayer::ZButton*);

    void onSelectRequestResponse(ErrorCode code, const std::string&);
    void onProfileFetched(ErrorCode code);

    const ValueMap itemData;
    std::string displayName;
    std::string imagePath;
    InventoryType inventoryType;
};

}  // namespace Tarlow
