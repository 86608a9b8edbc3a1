#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"

// What the running engine offers to any code.
namespace engine {

/// Runs a task on the main thread in a later pass, in the order of posting. Any thread may call it, but must have
/// stopped doing so by the end of the shutdown hooks.
void post(std::function<void()> task);

const Clock& wallClock();
Random& rng();
/// Counts the frames that have been stepped.
std::uint64_t frameNumber();

void setFrameInterval(float seconds);
/// Stops or restarts the frames: actions, timers, posted tasks and drawing.
void setAnimating(bool animating);
/// Ends the application after this frame.
void quit();

/// Hooks run when the engine goes, latest first, after the scene is gone and while every service still works.
void atShutdown(std::function<void()> hook);

/// The object in `slot`, created on first use and destroyed with the engine. Main thread only.
template <class T>
T* singleton(T*& slot) {
    if (slot) return slot;
    slot = new T;
    atShutdown([&slot] {
        delete slot;
        slot = nullptr;
    });
    return slot;
}

}  // namespace engine
