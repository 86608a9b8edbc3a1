/*
 * Claims each touch; swallowsTouches, true by default, then stops it.
 */
#include "engine/input/Input.h"

namespace engine {

InputListener touchBlocker() {
    return {.touchBegan = [](const Touch&) { return true; }, .swallowsWheel = true};
}

}  // namespace engine
