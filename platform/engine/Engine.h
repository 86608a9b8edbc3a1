#pragma once

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Runtime.h"

namespace engine {

class Audio;
class Display;
class Renderer;

/// Everything that differs between a player's machine and a test. The devices must outlive the engine.
struct Environment {
    Display& display;
    Renderer& renderer;
    Audio& audio;
    const Clock& clock;
    std::uint64_t seed;
    std::string resourceFolder;
    std::string writableFolder;
};

/// Owns the services behind `stage()`, `files()` and the like, and steps them. One exists at a time.
class Engine {
public:
    explicit Engine(const Environment& environment);
    ~Engine();

    /// The application must outlive the engine.
    bool launch(Application& application);
    /// One frame: actions and timers, the posted tasks, then a pending change of scene.
    void step(float seconds);
    void draw();
    void setInBackground(bool inBackground);

    bool isAnimating() const;
    bool hasQuit() const;
    float frameInterval() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace engine
