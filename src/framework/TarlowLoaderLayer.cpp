/*
 * Ties the blocking of touches to the visibility of a looping card animation.
 */
#include "framework/TarlowLoaderLayer.h"

#include "engine/scene/Stage.h"
#include "skeleton/Skeleton.h"

namespace Tarlow {

TarlowLoaderLayer::TarlowLoaderLayer() : LoaderLayer(kDimming) {
    // Calls the base, as the override would remove a listener that was never added.
    Node::setVisible(false);
    auto* cards = make<Skeleton>("res/spine/CardShuffle_2/Card.json", "res/spine/CardShuffle_2/Card.atlas.txt");
    cards->setPosition(visibleCentre());
    cards->queue(0, "CardShuffle", true);
    cards->setSkin("Card_1");
    addChild(cards);
}

void TarlowLoaderLayer::setVisible(bool visible) {
    // Showing twice would overwrite the stored listener id, and `EnableTouch` could no longer
    // remove the first listener.
    if (visible == isVisible()) return;
    if (visible) {
        DisableTouch();
    } else {
        EnableTouch();
    }
    Node::setVisible(visible);
}

}  // namespace Tarlow
