/*
 * Builds one row of the player search and sends a friend request from it. It handles the name,
 * level and button itself and leaves other elements to PlayerCell.
 */
#include "friends/hub/FindCell.h"

#include "core/screen/Buttons.h"
#include "friends/hub/FindPlayers.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

constexpr TextStyle kName{.size = 40};
constexpr TextStyle kLevel{.size = 28, .textColour = {134, 75, 27}};

}  // namespace

void FindCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("AddFriendsScrollCell/FindCell", "AddFriendsScrollCell");
}

Node* FindCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Label", "nameLarge")) return add(nameLabel(kName.within(element.size)), element);
    if (element.is("Label", "levelNum")) return add(levelLabel(kLevel.within(element.size)), element);
    if (element.is("Button2", "addFriend")) {
        ZLayer::ZButton* addButton = add(greenButton("Add Friend", &FindCell::HD_OnAddAsFriendClick, 30), element);
        // The search can find the player's own id, and nobody can befriend themselves.
        setGreenEnabled(addButton, playerId() != playerText(PlayerDetailVO::kId));
        return addButton;
    }
    return PlayerCell::CreateCustomLayoutObject(element);
}

void FindCell::HD_OnAddAsFriendClick(ZLayer::ZButton* addButton) {
    logPopupClick(FindPlayers::kAnalyticsName);
    // The callback is handed over without this row, which a new search may remove before the reply
    // comes. Such a search also builds fresh rows, with the button enabled again.
    server().sendFriendRequest(playerId(), HD_OnFriendRequestComplete);
    setGreenEnabled(addButton, false);
}

}  // namespace Tarlow
