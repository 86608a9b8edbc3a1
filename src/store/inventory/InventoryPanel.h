#pragma once

#include "core/screen/Screen.h"
#include "store/inventory/InventoryType.h"

namespace engine {
class ScrollView;
}

namespace Tarlow {

/// The items of one kind, in two rows that scroll sideways.
class InventoryPanel : public GameWidget {
public:
    InventoryPanel(InventoryType type, Size size);

    /// Replaces the cells by those of the service's list. `config` is the kind's entry of the configuration.
    void recreateTabs(const ValueVector& list, const Value& config);
    void unselectCells();

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    bool canShow(int index) const;
    void placeCells();
    void placeWaitingCells();

    InventoryType inventoryType;
    /// Kept, since the list can arrive before the panel has built itself.
    ValueVector items;
    int maxCards = 0;
    ScrollView* strip = nullptr;
    /// Cells of a hidden tab that are not on its strip yet, in their order.
    std::vector<RefPtr<Node>> waitingCells;
    Size cellSize;
    Vec2 firstCellPosition;
};

}  // namespace Tarlow
