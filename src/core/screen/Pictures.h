#pragma once

#include "core/screen/Builders.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Stage.h"
#include "skeleton/Skeleton.h"

namespace Tarlow {

inline Sprite* sizedSprite(const std::string& frameName, Size size) {
    Sprite* picture = sprite(frameName);
    picture->setContentSize(size);
    return picture;
}

/// The element's own frame, stretched to its size.
inline Sprite* sizedSprite(const ZLayer::LayoutData& element) { return sizedSprite(element.frameName(), element.size); }

inline Skeleton* looping(Skeleton* skeleton, const std::string& animation) {
    skeleton->play(0, animation, true);
    return skeleton;
}

/// A shower from the top of the screen, already at its place.
inline Node* confetti() {
    auto* shower = make<Particles>("res/spine/Player_Won_Confetti.plist");
    shower->setPosition({visibleCentre().x, visibleSize().height});
    return shower;
}

}  // namespace Tarlow
