/*
 * Covers the stage with an input-swallowing layer and posts its removal.
 */
#include "framework/InputPause.h"

#include "engine/Runtime.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "framework/Vocabulary.h"

namespace ZLayer {

void pauseInputUntilNextPass() {
    InputListener listener = touchBlocker();
    listener.keyReleased = [](KeyEvent& event) { event.handled = true; };
    auto* blocker = make<Layer>();
    blocker->addListener(std::move(listener));
    stage().overlay()->addChild(blocker);
    // The weak pointer lets the posted step do nothing if the blocker has already gone.
    post([blocker = WeakPtr(blocker)] {
        if (blocker) blocker->removeFromParent();
    });
}

}  // namespace ZLayer
