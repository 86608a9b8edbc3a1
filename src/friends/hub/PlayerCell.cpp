/*
 * Supplies the parts that rows about other players have in common: the plate, the picture, a
 * shortened name and the handling of a refused friend request. The row's data is moved in once and
 * is read from there whenever a part is built.
 */
#include "friends/hub/PlayerCell.h"

#include "framework/ZProfilePic.h"
#include "framework/ZSerialisationUtil.h"
#include "friends/banners/FriendLimit.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor scrollCellAssetList{.plistList = {"AddFriendsScrollCell/AddFriendsScrollCell.plist"}};

constexpr int kLongestName = 14;
constexpr int kRefused = 400;

}  // namespace

PlayerCell::PlayerCell(Size size, ValueMap player)
    : GameWidget(scrollCellAssetList, size), rowData(std::move(player)) {}

Node* PlayerCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bgTest")) return add(nineSlice("Common/rowBase.png", element.size), element);
    if (element.is("Profile", "profileMask")) {
        return add(make<ZLayer::ZProfilePic>(rowData["image"].asInt(), rowData["inventorySelectedFrame"].asInt(),
                                             element.size, rowData["facebookId"].asString()),
                   element);
    }
    // Null tells the subclass that the element is still free for it to build.
    return nullptr;
}

// The style is taken by value, so shrinking can be switched on without touching the caller's
// constant.
Label* PlayerCell::nameLabel(TextStyle style) const {
    style.shrinks = true;
    return playersWords(GameController::getTrimmedString(rowData["name"].asString(), true, kLongestName), style);
}

void PlayerCell::HD_OnFriendRequestComplete(ErrorCode code, const std::string& answer) {
    if (code == ERROR_CODE_OK) return;
    const ValueMap refusal = ZLayer::ZSerialisationUtil::getValueMapFromString(answer);
    // Only this pair of code and message opens the notice about the limit; other failures end here
    // without one.
    if (refusal["responseCode"].asInt() == kRefused && refusal["message"].asString() == "friend_limit_reached") {
        FriendLimit::showLimitReached();
    }
}

ZLayer::ZButton* withAddPlayerIcon(ZLayer::ZButton* button, float scale) {
    Label* title = button->getTitle();
    // The icon is a child of the empty title, so it moves with the title.
    addTo(title, scaled(sprite("PWFPopup/Add-Players.png"), scale), title->getContentSize().centre());
    return button;
}

}  // namespace Tarlow
