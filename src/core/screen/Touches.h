#pragma once

#include <functional>

#include "framework/ZWidget.h"

namespace Tarlow {

/// Calls back when a touch ends outside the widget. The touch still reaches what lies below.
inline void listenForTouchOutside(ZLayer::ZWidget* widget, std::function<void()> onOutside) {
    const auto onEnd = [widget, onOutside = std::move(onOutside)](const Touch& touch) {
        if (!widget->getBoundingBox().contains(touch.location)) onOutside();
    };
    widget->addListener({.touchBegan = [](const Touch&) { return true; },
                         .touchEnded = onEnd,
                         .touchCancelled = onEnd,
                         .swallowsTouches = false});
}

}  // namespace Tarlow
