#include "friends/room/PWFAdminChange.h"

#include "core/screen/Texts.h"

namespace Tarlow {
namespace {

constexpr const char* kPlayerIsAdmin =
    "%s has left the room, you are now the admin. As an Admin, you can decide when to start the game.";
constexpr const char* kOtherIsAdmin =
    "%s has left the room, %s is now the admin. He will decide when to start the game.";

}  // namespace

PWFAdminChange::PWFAdminChange(std::string leftPlayerName, std::string newAdminName)
    : Dialog(POPUP_ID_PWF_ADMIN_CHANGE),
      leftPlayerName(std::move(leftPlayerName)),
      newAdminName(std::move(newAdminName)) {}

Dialog::Content PWFAdminChange::describe() {
    return {
        .analyticsName = "PWFAdminChange",
        .title = "ADMIN TRANSFER",
        .message = filledText(newAdminName.empty() ? kPlayerIsAdmin : kOtherIsAdmin, {leftPlayerName, newAdminName}),
        .messageStyle = {.size = 35},
        .resume = {"Okay"}};
}

}  // namespace Tarlow
