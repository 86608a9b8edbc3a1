#pragma once

#include "engine/scene/Node.h"
#include "framework/Vocabulary.h"

// News of friends comes on banners that slide in from the right edge.
namespace Tarlow {

/// Each banner sets its own; a scene finds it again by it.
enum NotificationTag : int {
    NOTIFICATION_TAG_FRIEND_ACCEPTED = 41,
    NOTIFICATION_TAG_CHALLENGE = 42,
    NOTIFICATION_TAG_FRIEND_LIMIT = 43,
    NOTIFICATION_TAG_FRIEND_REQUEST = 44,
    NOTIFICATION_TAG_FRIEND_ONLINE = 45,
};

inline constexpr Size kLargeBannerSize{900, 350};
inline constexpr Size kSmallBannerSize{700, 250};
inline constexpr float kBannerSlideTime = 0.33f;

struct BannerPlace {
    int zOrder = 10;
    /// From the top of the screen to the banner's middle.
    float depth = 260;
};

/// Adds a banner just outside the scene's right edge, and slides it in by its own width.
void slideInBanner(Node* scene, Node* banner, BannerPlace place = {});

}  // namespace Tarlow
