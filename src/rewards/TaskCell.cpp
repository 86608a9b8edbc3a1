/*
 * Builds one task row from the map the service sent, and claims its coins. The layout pass makes a
 * node for each element it knows and keeps in `openParts` those that a claimed row hides. A tap on
 * the button sends the claim, and the answer goes to a static handler whose row pointer may be
 * null, so the player's data is brought up to date even when the row has gone. A row that arrives
 * already claimed goes through the same `showClaimed` as one claimed just now.
 */
#include "rewards/TaskCell.h"

#include "core/ScreenCalls.h"
#include "engine/scene/Progress.h"
#include "lobby/MainLobby.h"
#include "rewards/RewardParts.h"
#include "server/Reply.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor taskScrollCellAssetList;

constexpr TextStyle kName{.size = 35, .align = HAlign::Left, .shrinks = true};
constexpr TextStyle kPrize{.size = 50, .align = HAlign::Left};
constexpr TextStyle kCount{.size = 28, .outline = {{29, 11, 63}, 2}};
constexpr ClaimedLook kClaimed{"Claimed", 35, 75, 70};
constexpr int kButtonFontSize = 30;
constexpr Vec2 kClaimedNameShift{0, -22};
constexpr Vec2 kFlightOffset{-100, 0};

}  // namespace

// The id is read from the member `data`, not from the parameter, which has been moved from by
// then. This works because the class declares `data` before `taskId`, and members are initialised
// in that order.
TaskCell::TaskCell(Size size, ValueMap task)
    : GameWidget(taskScrollCellAssetList, size), data(std::move(task)), taskId(data["_id"].asString()) {}

void TaskCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("TaskPopup/TaskCell");
    // Must come after the layout is loaded, since `showClaimed` uses the nodes that the layout
    // pass creates.
    if (data["isClaimed"].asBool()) showClaimed();
}

Node* TaskCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Label", "nameLarge"))
        return nameLabel = add(label(data["text"].asString(), kName.within(element.size)), element);
    if (element.is("Label", "prize")) {
        const std::string prize = std::to_string(data["rewardCoins"].asInt());
        return prizeLabel = add(label(prize, kPrize.within(element.size)), element);
    }
    // Progress is capped at the target, so a counter of 7 with a target of 5 reads "5/5".
    if (element.is("Label", "count")) {
        const std::string count = std::to_string(progress()) + "/" + std::to_string(target());
        return openParts.emplace_back(add(label(count, kCount.within(element.size)), element));
    }
    if (element.is("Rect", "Task_Bar_Base")) return openParts.emplace_back(add(sprite(element), element));
    if (element.is("Rect", "Task_Bar")) return openParts.emplace_back(addBar(element));
    if (element.is("Button2", "claim")) return openParts.emplace_back(addClaimButton(element));
    return nullptr;
}

Node* TaskCell::addBar(const ZLayer::LayoutData& element) {
    auto* bar = make<Progress>(sprite(element)->getFrame(), Progress::Shape::FromLeft);
    // Rounds down: 3 of 7 gives 300 / 7 = 42. The 64-bit product cannot overflow for a large
    // counter, and `std::max` keeps a target of zero or less out of the divisor. A target of 0
    // with a counter of 0 or more takes the first branch and shows a full bar.
    bar->setPercentage(progress() == target() ? 100 : std::int64_t{progress()} * 100 / std::max(target(), 1));
    return add(bar, element);
}

Node* TaskCell::addClaimButton(const ZLayer::LayoutData& element) {
    // The plate is made hidden along with the button and kept out of `openParts`, because
    // `showClaimed` shows it while hiding those.
    claimedBase = add(hidden(claimedPlate(element.size, kClaimed)), element);
    const bool isDone = progress() == target();
    ZLayer::ZButton* button = isDone ? greenButton("Claim", &TaskCell::HD_OnClaimClick, kButtonFontSize)
                                     : greyButton("Claim", nullptr, kButtonFontSize);
    button->setEnabled(isDone);
    // Lets touches through to what lies behind, so that a drag that begins on the button can still
    // scroll the list of rows.
    button->setSwallowsTouches(false);
    return add(button, element);
}

// The name moves relative to where it stands, so this should run once for a row: a second call
// would lower it by another 22.
void TaskCell::showClaimed() {
    claimedBase->setVisible(true);
    for (Node* part : openParts) part->setVisible(false);
    nameLabel->setPosition(nameLabel->getPosition() + kClaimedNameShift);
}

void TaskCell::HD_OnClaimClick(ZLayer::ZButton*) {
    logPopupClick("TaskPopup");
    game().logEvent("task_claimed", "task_id_claimed " + taskId, "button");
    showLoader(true);
    // The service pays whether or not the row is still there when it answers (the new day's tasks may have replaced
    // it); only the show needs the row.
    server().doTaskClaim(taskId, [cell = WeakPtr<TaskCell>(this), claim = ZLayer::LoaderClaim()](
                                     ErrorCode code, const std::string& json) {
        // One of the two happens: a living row has the loader raised above taken down, and without
        // it the claim made at sending is abandoned instead.
        cell ? showLoader(false) : claim.abandon();
        onTaskClaimRequest(cell.get(), code, json);
    });
}

// The row turns to claimed on the code alone, before the body is read. A body that is not a map
// therefore still leaves the row claimed, but changes nothing in the player's data.
void TaskCell::onTaskClaimRequest(TaskCell* cell, ErrorCode code, const std::string& json) {
    if (code != ERROR_CODE_OK) return;
    if (cell) cell->showClaimed();
    const Value reply = dataOf(json);
    if (!reply.isMap()) return;

    game().playerVO->setValueFor(PlayerDetailVO::kIsTaskNotification, reply["isTaskNotification"].asBool());
    if (auto* lobby = currentSceneAs<MainLobby>()) lobby->updateUIFromGetProfile();
    if (cell) {
        // The label's position is in the row's own coordinates, so it is converted to the world's
        // before the flight starts, 100 to the left of it.
        const Vec2 from = cell->toWorld(cell->prizeLabel->getPosition()) + kFlightOffset;
        // `coins` is the new balance and not the sum paid, as the branch below shows by storing it
        // unchanged.
        game().playCoinAnimation(true, from, reply["coins"].asInt());
    } else {
        game().playerVO->setValueFor(PlayerDetailVO::kCoins, reply["coins"].asInt());
        screenCalls::refreshHud();
    }
    game().logEvent("earn_virtual_currency", "coin_task", "earn");
}

}  // namespace Tarlow
