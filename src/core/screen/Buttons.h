#pragma once

#include "core/screen/Builders.h"
#include "engine/scene/Progress.h"

// For buttons that change while they show.
namespace Tarlow {

/// Gives all of a button's states one frame, and switches it on or off.
inline void restyle(ZLayer::ZButton* button, const std::string& frameName, bool enabled) {
    const SpriteFrame frame = sprite(frameName)->getFrame();
    button->setFrames(frame, frame, frame);
    button->setEnabled(enabled);
}

/// Makes a green button grey and dead, or green again.
inline void setGreenEnabled(ZLayer::ZButton* button, bool enabled) {
    restyle(button, enabled ? "Common/btn_green.png" : "Common/btn_grey.png", enabled);
    button->getTitle()->setOutline(enabled ? Colour{19, 103, 19} : Colour{69, 68, 68}, 3);
}

/// A full ring to lay round a button, which empties clockwise as its percentage falls.
inline Progress* countdownRing(const std::string& frameName) {
    auto* ring = make<Progress>(sprite(frameName)->getFrame(), Progress::Shape::Anticlockwise);
    ring->setPercentage(100);
    return ring;
}

}  // namespace Tarlow
