/*
 * Lays out the packs of one currency as a scrolling grid of IAPCell, three to a row. The layout
 * supplies the scroll area, the cell size and the left column's position, so it must be loaded
 * before recreateTabs places the cells.
 */
#include "store/packs/IAPPanel.h"

#include "core/screen/Controls.h"
#include "store/packs/IAPCell.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor iapScrollWidgetAssetList;

constexpr ScrollView::Bar kBar{{255, 151, 2}, 8, 10};
constexpr int kColumns = 3;
constexpr float kRowGap = 20;
constexpr float kBottomMargin = 50;

}  // namespace

IAPPanel::IAPPanel(IAPType type, Size size) : GameWidget(iapScrollWidgetAssetList, size), iapType(type) {}

void IAPPanel::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("IAPPanel");
    const char* list = iapType == IAP_TYPE_CASH ? IAPPackVO::kCashPack : IAPPackVO::kCoinsPack;
    recreateTabs(game().iapPackVO->getVO()[list].asVector());
}

Node* IAPPanel::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "Avatar_Base")) return add(nineSlice(element), element);
    if (element.is("Rect", "scrollArea")) return grid = add(scrollView(element.size, kBar), element);
    if (element.is("Rect", "cellSize")) {
        // The gap between rows is made part of the cell's height, so the row pitch needs no
        // further term.
        cellSize = element.size + Size{0, kRowGap};
        gridOriginX = element.position.x;
    }
    return nullptr;
}

void IAPPanel::recreateTabs(const ValueVector& packs) {
    const int count = static_cast<int>(packs.size());
    // Rounds up, so 7 packs take (7 + 2) / 3 = 3 rows and an empty list takes none.
    const int rows = (count + kColumns - 1) / kColumns;
    grid->setInnerHeight(rows * cellSize.height + kBottomMargin);

    // Heights count upwards from the bottom, so the first row's centre lies half a cell below the
    // top.
    const Vec2 first{gridOriginX, grid->getInnerSize().height - cellSize.height / 2};
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns;
        // Pack 4 lands in row 1, column 1: one cell to the right and one down.
        const Vec2 offset{i % kColumns * cellSize.width, -row * cellSize.height};
        addTo(grid, make<IAPCell>(iapType, cellSize, packs[i].asMap()), first + offset);
    }
}

}  // namespace Tarlow
