/*
 * Shows one of two refusals in the same small banner: too many friends or too few coins. The flag
 * given to the constructor picks both texts, and other elements go to the base class.
 */
#include "friends/banners/FriendLimit.h"

namespace Tarlow {
namespace {

constexpr float kDisplayTime = 3;

}  // namespace

// Only this path logs; a banner made directly, as for missing coins, does not.
void FriendLimit::showLimitReached(BannerRow row) {
    game().logEvent("friend_request", "limit_reached", "friend_request");
    make<FriendLimit>(true)->slideIn(row);
}

FriendLimit::FriendLimit(bool friendLimit)
    : FriendBanner({NOTIFICATION_TAG_FRIEND_LIMIT, "FriendLimit", kSmall, kDisplayTime}), friendLimit(friendLimit) {}

Node* FriendLimit::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Label", "limitMsg")) {
        const char* message = friendLimit ? "Friend Limit Reached 20 / 20" : "Not enough Coins";
        return add(label(message, {.size = 40, .box = element.size}), element);
    }
    if (element.is("Label", "delMsg")) {
        const char* advice = friendLimit ? "Delete a friend to add new" : "Buy more coins to accept challenge";
        // The advice about coins is the longer text, so it gets the smaller size.
        return add(label(advice, {.size = friendLimit ? 30 : 27, .box = element.size}), element);
    }
    return FriendBanner::CreateCustomLayoutObject(element);
}

}  // namespace Tarlow
