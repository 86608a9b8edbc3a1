/*
 * Shows the day's tasks and asks for new ones when their time is up. Once the layout is built, the
 * first request fills both panels and starts a countdown; when that reaches zero the list is
 * requested again, and a good answer starts the next countdown. The first answer passes through
 * `onGetTaskListRequest`, which takes down the loader raised in the constructor. Later ones go
 * straight to `showTasks`, so they replace the rows without a loader.
 */
#include "rewards/TaskPopup.h"

#include <cmath>

#include "core/screen/Ads.h"
#include "core/screen/Countdown.h"
#include "engine/scene/ClipNode.h"
#include "rewards/RewardParts.h"
#include "rewards/TaskPanel.h"
#include "server/Reply.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor TaskPopupPopupAssetList{.plistList = {"TaskPopup/TaskPopup.plist"}};

/// With 2, the one-time tasks get a tab as well.
constexpr int kTabCount = 1;

constexpr TextStyle kLeftText{.size = 40, .align = HAlign::Left};
constexpr TextStyle kRightText{.size = 40, .align = HAlign::Right};

}  // namespace

TaskPopup::TaskPopup() : GamePopup(TaskPopupPopupAssetList, POPUP_ID_NONE) {
    init(true);
    setUpTouches();
    showLoader(true);
}

void TaskPopup::AssetsLoaded() {
    logPopupShown("TaskPopup");
    GamePopup::AssetsLoaded();
    LoadLayout("TaskPopup");
    // Sent only after the layout is loaded, because `showTasks` writes to the panels and the time
    // label that the layout pass creates.
    server().getTaskList(whileAlive(this, &TaskPopup::onGetTaskListRequest));
    listenForBackKeyUnlessBusy(this, [this] { popups().dismissPopup(this); });
    rearrangeFriendBanners();
}

Node* TaskPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) {
        addChild(hudCutOut = game().createHudCutOut(true, false, false));
        return add(panel(element), element);
    }
    if (element.is("Label", "header")) return add(header("TASK", 55), element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &TaskPopup::HD_onCloseBtnClick)), element);
    if (element.is("Rect", "taskPanel")) return addPanels(element);
    if (Node* part = addTabPart(element)) return part;
    return addRefreshPart(element);
}

Node* TaskPopup::addTabPart(const ZLayer::LayoutData& element) {
    // With a `kTabCount` of 1, index 0 passes and index 1 does not. `TASK_TYPE_ONETIME` is 1, so
    // its caption below is left out by the same limit.
    if (element.isLike("Tab", "tab") && Tabs::indexOf(element) < kTabCount)
        return add(tabs.makeButton(element, [this](int tab) { HD_OnTabSwitch(tab); }), element);
    if (element.is("Label", "daily")) return add(label("Daily Task", {.size = 40, .box = element.size}), element);
    if (element.is("Label", "onetime") && TASK_TYPE_ONETIME < kTabCount)
        return add(label("One Time Task", {.size = 35, .box = element.size}), element);
    return nullptr;
}

// Both panels are made whatever `kTabCount` says, since `showTasks` fills both without checking
// for null. They share one place in the layout, and `tabs` is told which panel belongs to which
// type.
Node* TaskPopup::addPanels(const ZLayer::LayoutData& element) {
    for (const TaskType type : {TASK_TYPE_DAILY, TASK_TYPE_ONETIME})
        tabs.setPanel(type, taskPanels[type] = add(make<TaskPanel>(element.size), element));
    return taskPanels[TASK_TYPE_DAILY];
}

Node* TaskPopup::addRefreshPart(const ZLayer::LayoutData& element) {
    // This element has to come before the clock and the time in the layout: it creates the group
    // that those two are added to.
    if (element.is("Label", "refreshIn")) {
        addChild(refreshGroup = make<Node>());
        return addTo(refreshGroup, label("Refreshes in", kRightText.within(element.size)), element);
    }
    if (element.is("Rect", "refreshClock")) return addTo(refreshGroup, sprite("Common/Timer.png"), element);
    if (!element.is("Label", "refreshTime")) return nullptr;
    refreshTimeLabel = addTo(refreshGroup, label("", kLeftText.within(element.size)), element);
    setCountdown(refreshTimeLabel, 0);
    return refreshTimeLabel;
}

void TaskPopup::HD_OnTabSwitch(int tab) {
    tabs.select(tab);
    // The countdown concerns the daily tasks, so the whole group is hidden on any other tab.
    refreshGroup->setVisible(tab == TASK_TYPE_DAILY);
}

void TaskPopup::HD_onCloseBtnClick(ZLayer::ZButton*) {
    hideBanner(AD_TYPE_MENU_BANNER);
    popups().dismissPopup(this);
}

void TaskPopup::OnOrientationchange(int) { game().updateHudCutOut(hudCutOut, false); }

void TaskPopup::changeRefreshTime() {
    // Worked out afresh from the clock at each call rather than counted down, so a late or missed
    // tick does not add up to an error. It rounds to the nearest second: 2,600 ms left gives 3,
    // and 499 ms left already gives 0.
    const int seconds = static_cast<int>(std::lround((refreshAt - GameController::currentTimeMillis()) / 1000));
    setCountdown(refreshTimeLabel, seconds);
    if (seconds > 0) return;
    // Stopped before the request goes out, so that further ticks at zero do not send more requests
    // while this one is pending. `showTasks` starts it again.
    stopCountdown(refreshTimeLabel);
    server().getTaskList(ifAlive(this, &TaskPopup::showTasks));
}

void TaskPopup::onGetTaskListRequest(ErrorCode code, const std::string& json) {
    showLoader(false);
    showTasks(code, json);
}

void TaskPopup::showTasks(ErrorCode code, const std::string& json) {
    const Value data = dataOf(json);
    // A failed or unreadable answer returns before anything is touched, so the rows already on
    // show stay.
    if (code != ERROR_CODE_OK || !data.isMap()) return;
    taskPanels[TASK_TYPE_DAILY]->recreateTabs(data["dailyTasksRewards"].asVector());
    taskPanels[TASK_TYPE_ONETIME]->recreateTabs(data["onetimeTasksRewards"].asVector());
    setCountdown(refreshTimeLabel, data["refreshTime"].asInt());
    // Reads the seconds back from the label's tag, so it must follow the `setCountdown` call
    // above. A tag of 3600 puts the deadline 3,600,000 ms from now, and `changeRefreshTime`
    // measures against it.
    refreshAt = GameController::currentTimeMillis() + refreshTimeLabel->getTag() * 1000.0;
    startCountdown(refreshTimeLabel, [this] { changeRefreshTime(); });
}

}  // namespace Tarlow
