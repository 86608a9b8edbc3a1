/*
 * Fills a scroll view with one `TaskCell` for each task, top to bottom. Tasks may come before or
 * after the layout: `recreateTabs` keeps them and builds only if the list exists, and
 * `WidgetAssetsLoaded` builds from whatever has been kept by then.
 */
#include "rewards/TaskPanel.h"

#include "core/screen/Controls.h"
#include "rewards/TaskCell.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor taskScrollWidgetAssetList;

constexpr Size kRoomForBar{100, 0};
constexpr float kMargin = 25;

}  // namespace

TaskPanel::TaskPanel(Size size) : GameWidget(taskScrollWidgetAssetList, size) {}

void TaskPanel::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("TaskPopup/TaskPanel");
    buildRows();
}

Node* TaskPanel::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "scrollArea")) return rowList = add(scrollView(element.size + kRoomForBar), element);
    // Only measured: the size is kept for `buildRows` and no node is made.
    if (element.is("Rect", "cellSize")) cellSize = element.size;
    return nullptr;
}

void TaskPanel::recreateTabs(ValueVector newTasks) {
    tasks = std::move(newTasks);
    if (rowList) buildRows();
}

void TaskPanel::buildRows() {
    rowList->removeAllChildren();
    // Three rows of height 100 need 3 * 100 + 2 * 25 = 350. The first centre is then at 350 - 25 -
    // 50 = 275, followed by 175 and 75, which leaves the margin of 25 below the last row.
    rowList->setInnerHeight(tasks.size() * cellSize.height + 2 * kMargin);
    Vec2 place{rowList->getContentSize().width / 2, rowList->getInnerSize().height - kMargin - cellSize.height / 2};
    for (const Value& task : tasks) {
        addTo(rowList, make<TaskCell>(cellSize, task.asMap()), place);
        place.y -= cellSize.height;
    }
}

}  // namespace Tarlow
