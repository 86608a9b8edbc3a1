/*
 * Lays out one kind's items as cells in a grid that fills column by column, and puts them on a
 * scrolling strip. The list and the layout may come in either order: recreateTabs stores the list
 * and places cells only if the strip exists, and WidgetAssetsLoaded places whatever is stored by
 * then. Cells are first made and queued, then moved to the strip at a pace that depends on whether
 * the panel is visible.
 */
#include "store/inventory/InventoryPanel.h"

#include "core/screen/Controls.h"
#include "engine/io/Files.h"
#include "store/inventory/InventoryCell.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor InventoryPanelWidgetAssetList;

constexpr int kRows = 2;
constexpr float kEndMargin = 35;
constexpr const char* kPlacingTimer = "placing";

}  // namespace

InventoryPanel::InventoryPanel(InventoryType type, Size size)
    : GameWidget(InventoryPanelWidgetAssetList, size), inventoryType(type) {}

void InventoryPanel::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    // Has to come before placeCells, which uses the strip and the cell measures that the layout
    // supplies.
    LoadLayout("InventoryPopup/InventoryPanel");
    placeCells();
}

Node* InventoryPanel::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "Scroll_Base")) return add(nineSlice(element), element);
    if (element.is("Rect", "scrollview")) return strip = add(scrollStrip(element.size), element);
    // The layout's cell is only a pattern: its size and position are kept for placeCells, and no
    // node is made for it.
    if (element.is("Rect", "panelCell")) {
        cellSize = element.size;
        firstCellPosition = element.position;
    }
    return nullptr;
}

void InventoryPanel::recreateTabs(const ValueVector& list, const Value& config) {
    items = list;
    maxCards = config["maxCards"].asInt();
    if (strip) placeCells();
}

/// The service may list items whose pictures this device does not have.
bool InventoryPanel::canShow(int index) const {
    // Here the position in the list decides: with a limit of 20, indices 0 to 19 show, and with
    // the initial 0 none do.
    if (inventoryType == INVENTORY_TYPE_CARD_BACK) return index < maxCards;
    return files().exists(imageOf(inventoryType, items[index].asMap()));
}

void InventoryPanel::placeCells() {
    strip->removeAllChildren();
    waitingCells.clear();
    int placed = 0;
    for (int i = 0; i < std::ssize(items); ++i) {
        if (!canShow(i)) continue;
        // Counts placed cells rather than list positions, so a skipped item leaves no gap. With
        // two rows, the cell placed after three others goes to column 1, lower row.
        const int column = placed / kRows;
        const Vec2 offset{column * cellSize.width, -(placed % kRows) * cellSize.height};
        auto* cell = make<InventoryCell>(inventoryType, i + 1, cellSize, items[i].asMap());
        cell->setPosition(firstCellPosition + offset);
        // The tag follows the place in the full list, counted from 1, skipped items included.
        cell->setTag(i + 1);
        waitingCells.emplace_back(cell);
        ++placed;
    }
    // Rounds up: five cells need (5 + 1) / 2 = 3 columns. An empty list still gets the width of
    // one.
    const int columns = std::max((placed + kRows - 1) / kRows, 1);
    strip->setInnerWidth(columns * cellSize.width + kEndMargin);

    // A cell reads its pictures as it builds. The shown tab takes all its cells at once, a hidden one a cell a frame,
    // so that the list's arrival does not decode every tab's pictures in one frame.
    placeWaitingCells();
    // A timer from an earlier list may still be running, so it is stopped here too.
    if (waitingCells.empty()) return unschedule(kPlacingTimer);
    schedule(kPlacingTimer, 0, [this] {
        placeWaitingCells();
        if (waitingCells.empty()) unschedule(kPlacingTimer);
    });
}

void InventoryPanel::placeWaitingCells() {
    // Looked at on every run, so a panel that becomes visible while cells wait gets all the rest
    // on the next one.
    const std::size_t count = isVisible() ? waitingCells.size() : std::min<std::size_t>(waitingCells.size(), 1);
    for (const RefPtr<Node>& cell : std::span(waitingCells).first(count)) strip->addChild(cell.get(), 0);
    waitingCells.erase(waitingCells.begin(), waitingCells.begin() + static_cast<std::ptrdiff_t>(count));
}

// Reaches only cells already on the strip, and the cast relies on these being InventoryCells.
void InventoryPanel::unselectCells() {
    for (Node* cell : strip->getChildren()) static_cast<InventoryCell*>(cell)->unselectTheCell();
}

}  // namespace Tarlow
