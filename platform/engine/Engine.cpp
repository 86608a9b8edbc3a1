/*
 * Owns the engine's services and drives them frame by frame. The constructor publishes its state
 * through `current`, which the free functions below read without a check, so they work only while
 * an Engine exists. After `launch`, `step` moves the game on and `draw` renders it. Objects that
 * were let go are swept at fixed points between these stages, not in the middle of one.
 */
#include "engine/Engine.h"

#include <algorithm>

#include <malloc.h>

#include "engine/audio/Audio.h"
#include "engine/base/TaskQueue.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/text/Fonts.h"
#include "engine/window/Display.h"

namespace engine {

// The order of the members counts: the store is built from `files` and the input from `stage`, so
// each must follow what it uses. While they are built `current` is not yet set to this state, so
// their constructors cannot rely on the free functions.
struct Engine::State {
    explicit State(const Environment& given) : environment(given) {}

    Environment environment;
    Random random{environment.seed};
    Files files{environment.resourceFolder, environment.writableFolder};
    KeyValueStore store{files};
    TaskQueue tasks;
    Pictures pictures;
    Fonts fonts;
    Stage stage;
    InputDispatcher input{stage};
    DrawList drawList;

    Application* application = nullptr;
    std::vector<std::function<void()>> shutdownHooks;
    std::uint64_t frameNumber = 0;
    float frameInterval = 1 / 60.f;
    bool animating = true;
    bool inBackground = false;
    bool hasQuit = false;
};

namespace {

/// After a stall the game goes on from where it was instead of leaping.
constexpr float kLongestFrame = 0.25f;

Engine::State* current = nullptr;

/// Left to itself, the allocator learns to keep blocks as large as pictures, and they never go back to the system.
/// Nor would it give each decoding thread an arena of its own, which keeps what it once held.
void returnLargeBlocks() {
    // Blocks from 1 MiB up get a mapping of their own, which goes back to the system when they are
    // freed. Setting the threshold also stops glibc from adjusting it.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    mallopt(M_ARENA_MAX, 2);
}

}  // namespace

Engine::Engine(const Environment& environment) : state_(std::make_unique<State>(environment)) {
    returnLargeBlocks();
    // Has to come before the next line, as stage() and display() go through it.
    current = state_.get();
    stage().setDesignResolution(display().frameSize(), ResolutionPolicy::FixedHeight);
}

Engine::~Engine() {
    // The scenes go first, while the services that their nodes may use still exist.
    stage().clear();
    RefCounted::sweep();
    // A hook may bring a singleton back, and with it another hook.
    for (auto& hooks = state_->shutdownHooks; !hooks.empty();) {
        // Hooks run from the last registered to the first. Each is moved out before it is called,
        // because it may add to the list.
        const std::function<void()> hook = std::move(hooks.back());
        hooks.pop_back();
        hook();
        // Drops, without running them, the tasks that the hook posted.
        state_->tasks.takeAll();
        RefCounted::sweep();
    }
    audio().stopAll();
    state_.reset();
    RefCounted::sweep();
    current = nullptr;
}

bool Engine::launch(Application& application) {
    state_->application = &application;
    const bool launched = application.onLaunch();
    // Brings in the scene chosen during onLaunch before the first step.
    stage().swapScenes();
    return launched;
}

void Engine::step(float seconds) {
    // While animation is off, posted tasks wait and the store is not flushed from here.
    if (!state_->animating) return;
    ++state_->frameNumber;
    // Taken before the stage advances, so a task posted during this frame, even by another task,
    // waits for the next one.
    std::vector<std::function<void()>> posted = state_->tasks.takeAll();
    // After a stall of 2 seconds the game advances by 0.25.
    stage().advance(std::min(seconds, kLongestFrame));
    RefCounted::sweep();
    for (std::function<void()>& task : posted) {
        // Moves the task into a temporary that dies with this statement, so that what it captured
        // is released before the sweep.
        std::exchange(task, nullptr)();
        RefCounted::sweep();
    }
    stage().swapScenes();
    RefCounted::sweep();
    pictures().completeOne();
    state_->store.flush();
}

void Engine::draw() {
    state_->drawList.reset({{}, visibleSize()});
    stage().render(state_->drawList);
    state_->drawList.joinBatches();
    // Pictures on this frame's list are completed before it is drawn, whereas `step` completes
    // just one per frame.
    pictures().completeFor(state_->drawList);
    renderer().draw(state_->drawList, stage().viewport());
}

void Engine::setInBackground(bool inBackground) {
    // A repeated report does nothing. Before launch the flag is noted, but there is no application
    // to tell.
    if (std::exchange(state_->inBackground, inBackground) == inBackground || !state_->application) return;
    if (inBackground) {
        // Ends a touch in progress before the game is told that it goes to the background.
        input().cancelTouch();
        state_->application->onEnterBackground();
    } else {
        state_->application->onEnterForeground();
    }
    RefCounted::sweep();
    // Saves here too, since no further step may come once the game is in the background.
    state_->store.flush();
}

bool Engine::isAnimating() const { return state_->animating; }
bool Engine::hasQuit() const { return state_->hasQuit; }
float Engine::frameInterval() const { return state_->frameInterval; }

// The task runs in a later `step`, after the stage has advanced.
void post(std::function<void()> task) { current->tasks.post(std::move(task)); }
void atShutdown(std::function<void()> hook) { current->shutdownHooks.push_back(std::move(hook)); }
std::uint64_t frameNumber() { return current->frameNumber; }
void setFrameInterval(float seconds) { current->frameInterval = seconds; }
void setAnimating(bool animating) { current->animating = animating; }
// Only raises a flag, so the current frame still runs to its end.
void quit() { current->hasQuit = true; }

Audio& audio() { return current->environment.audio; }
Display& display() { return current->environment.display; }
Files& files() { return current->files; }
Fonts& fonts() { return current->fonts; }
InputDispatcher& input() { return current->input; }
KeyValueStore& keyValueStore() { return current->store; }
Pictures& pictures() { return current->pictures; }
Random& rng() { return current->random; }
Renderer& renderer() { return current->environment.renderer; }
Stage& stage() { return current->stage; }
const Clock& wallClock() { return current->environment.clock; }

}  // namespace engine
