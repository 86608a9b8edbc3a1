#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/window/Window.h"
#include "support/FakeDevices.h"
#include "support/Folders.h"
#include "support/Looks.h"

namespace support {

/// The first of `found` that is wanted. When none is, the running test fails with what it looked for, and gets null,
/// which the driver's actions refuse: a spoiled reply that leaves something out makes a failure, not a crash.
template <class T, class Wanted>
T* firstOf(const std::vector<T*>& found, Wanted isWanted, const std::string& what) {
    for (T* each : found) {
        if (std::invoke(isWanted, each)) return each;
    }
    ADD_FAILURE() << "found no " << what << " among " << found.size();
    return nullptr;
}
template <class T>
T* firstOf(const std::vector<T*>& found, const std::string& what) {
    return firstOf(
        found, [](T*) { return true; }, what);
}

/// Runs the engine without a window, on a virtual clock and a fixed seed, and acts on it as a player would. What goes
/// wrong, a missing resource included, fails the running test.
class Driver {
public:
    static constexpr float kFrameTime = 1 / 60.f;

    Driver();
    virtual ~Driver();

    // Set these before starting.
    std::uint64_t seed = 1;
    /// Draws with OpenGL; such a test belongs to a suite whose name ends in "Pictures". Under tools/gallery all do.
    bool drawsForReal = false;
    FakeDisplay screen;
    void shapeScreen(const ScreenShape& shape) {
        screen.frame = shape.frame;
        screen.leftInset = shape.leftInset;
    }

    VirtualClock clock;
    RecordingAudio sounds;
    /// The writable folder. It outlives `stop`, so a test can start again.
    TemporaryFolder home;

    /// Starts the engine with an application, or with an empty 1920 × 1080 scene.
    void start(engine::Application& application);
    void start();
    void stop();
    bool isRunning() const { return engine_ != nullptr; }
    engine::Engine& runningEngine() { return *engine_; }

    // Time.

    void frames(int count = 1);
    void wait(float seconds);
    /// Steps until the condition holds; fails after `limit` virtual seconds.
    bool waitUntil(const std::function<bool()>& condition, float limit = 30, const std::string& what = "a condition");
    /// Waits until a text or a name shows.
    bool waitFor(const std::string& textOrName, float limit = 30);
    /// Waits until a node of that class shows.
    template <class T>
    T* waitFor(float limit = 30) {
        waitUntil([this] { return find<T>() != nullptr; }, limit, typeid(T).name());
        return find<T>();
    }

    // What the player sees: nodes that are visible, not faded out, and on the screen, topmost first.

    std::vector<engine::Node*> shownNodes() const;
    /// By the whole text of a label or rich text, or a node's name; null when none shows.
    engine::Node* find(const std::string& textOrName) const;
    bool sees(const std::string& textOrName) const { return find(textOrName) != nullptr; }
    std::vector<std::string> shownTexts() const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (engine::Node* node : shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* find() const {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    // What the player does. All of it goes through the real hit test.

    /// Taps the middle of what shows that text or name, waiting a moment for it to appear. Fails when the touch goes
    /// to something else, or to nothing.
    void tap(const std::string& textOrName);
    void tap(engine::Node* node);
    void tapAt(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f);
    void turnWheel(engine::Vec2 point, float notches);
    void press(engine::Key key, bool shift = false);
    void type(const std::string& text);
    /// Taps the edit box of that name, placeholder or text, and types over what it holds.
    void typeInto(const std::string& textOrName, const std::string& text);
    /// Turns the wheel over the scroll view that holds that text or name until it is in view, and returns it.
    engine::Node* scrollTo(const std::string& textOrName);
    void scrollTo(engine::Node* node);

    /// Under tools/gallery, saves the screen as `name`.png; otherwise only makes sure that it can be drawn. Either
    /// way it looks the screen over for faults that a player would see (support/Looks.h): bare strips and texts or
    /// buttons cut by the edge or the cut-out fail the test; all go to the list of faults.
    void picture(const std::string& name);
    /// Lets the test expect broken resources: they go into the returned list instead of failing it.
    const std::vector<std::string>& tolerateBrokenResources();

protected:
    /// Runs before every frame, after the clock has moved.
    virtual void beforeFrame() {}
    virtual void afterFrame() {}
    /// What the engine is started on.
    virtual engine::Environment environment();
    /// Every input event and every step passes through here, so that the game's time can be told from the driver's.
    virtual void runGame(const std::function<void()>& work) { work(); }
    /// The text that shows for one that a test names in English.
    virtual std::string translated(const std::string& text) const { return text; }

private:
    void createEngine();
    void lookOver(const std::string& name);

    std::unique_ptr<engine::Window> glWindow_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> brokenResources_;
};

}  // namespace support
