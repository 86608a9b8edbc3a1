#pragma once

#include "core/screen/Screen.h"

namespace engine {
class ScrollView;
}

namespace Tarlow {

enum TaskType : int { TASK_TYPE_DAILY, TASK_TYPE_ONETIME };

/// The scrolling list of one kind of task.
class TaskPanel : public GameWidget {
public:
    explicit TaskPanel(Size size);

    /// Replaces the rows.
    void recreateTabs(ValueVector newTasks);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void buildRows();

    ValueVector tasks;
    ScrollView* rowList = nullptr;
    Size cellSize;
};

}  // namespace Tarlow
