/*
 * Starts a banner just off the right edge and moves it left by its own width, so that it comes to
 * rest flush with that edge.
 */
#include "core/screen/FriendBanners.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

namespace Tarlow {

void slideInBanner(Node* scene, Node* banner, BannerPlace place) {
    const float width = banner->getContentSize().width;
    // On a screen 1920 wide, the middle of a banner 900 wide goes from x 2370 to 1470.
    banner->setPosition({visibleSize().width + width / 2, visibleSize().height - place.depth});
    scene->addChild(banner, place.zOrder);
    banner->runAction(moveBy(kBannerSlideTime, {-width, 0}));
}

}  // namespace Tarlow
