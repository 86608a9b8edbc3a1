/*
 * Shows for three seconds that a friend request was accepted, adding only the description to what
 * the base banner builds.
 */
#include "friends/banners/PWFSubNotification.h"

namespace Tarlow {
namespace {

constexpr float kDisplayTime = 3;
constexpr TextStyle kDescription{.size = 30, .align = HAlign::Left, .lineSpacing = -5};

}  // namespace

// The layout is shared with replies to a challenge in PWFNotification; the tag is what tells the
// two apart.
PWFSubNotification::PWFSubNotification(ValueMap profile)
    : FriendBanner({NOTIFICATION_TAG_FRIEND_ACCEPTED, "PWFSubNotification", kSmall, kDisplayTime}, std::move(profile)) {
}

Node* PWFSubNotification::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Label", "desc"))
        return add(label("has accepted your friend request", kDescription.within(element.size)), element);
    return FriendBanner::CreateCustomLayoutObject(element);
}

}  // namespace Tarlow
