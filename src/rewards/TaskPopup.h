#pragma once

#include <array>

#include "core/screen/Screen.h"
#include "core/screen/Tabs.h"
#include "server/ServerTypes.h"

namespace Tarlow {

class TaskPanel;

/// The day's tasks, as the service counts them, and the time until the next day's.
class TaskPopup : public GamePopup {
public:
    TaskPopup();

    void OnOrientationchange(int) override;

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addTabPart(const ZLayer::LayoutData& element);
    Node* addPanels(const ZLayer::LayoutData& element);
    Node* addRefreshPart(const ZLayer::LayoutData& element);

    void HD_OnTabSwitch(int tab);
    void HD_onCloseBtnClick(ZLayer::ZButton*);
    void changeRefreshTime();

    void onGetTaskListRequest(ZServer::ErrorCode code, const std::string& json);
    void showTasks(ZServer::ErrorCode code, const std::string& json);

    ClipNode* hudCutOut = nullptr;
    Node* refreshGroup = nullptr;
    Label* refreshTimeLabel = nullptr;
    /// When the daily tasks change, in the game clock's milliseconds: the countdown does not run while the game is
    /// put away.
    double refreshAt = 0;
    Tabs tabs;
    /// By `TaskType`.
    std::array<TaskPanel*, 2> taskPanels{};
};

}  // namespace Tarlow
