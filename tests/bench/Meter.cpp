/*
 * Draws the engine's frames in a real window and records what each costs. Work passed to charge
 * adds wall and thread time to coming_; refund takes both back out, and the renderer's calls take
 * out their thread time. finishFrame then draws and presents, fills in the screen, draw calls and
 * memory, and moves coming_ into frames_. The destructor sorts those and prints the worst frame of
 * each screen and the busiest at the table.
 */
#include "bench/Meter.h"

#include <cstdio>
#include <ctime>

#include <GLES2/gl2.h>
#include <cxxabi.h>
#include <dlfcn.h>

#include "bench/Memory.h"
#include "core/screen/Navigation.h"
#include "engine/Runtime.h"

namespace {

int drawCalls = 0;

}  // namespace

/// Stands in front of the driver's, so that what is counted is what the driver is asked.
void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    // RTLD_NEXT finds the definition after this one in the search order, so the call goes on to
    // the driver instead of back here.
    static const auto next = reinterpret_cast<decltype(&glDrawArrays)>(dlsym(RTLD_NEXT, "glDrawArrays"));
    ++drawCalls;
    next(mode, first, count);
}

namespace bench {

using namespace Tarlow;

namespace {

constexpr Size kWindowSize{1280, 720};

double millisOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

struct Cost {
    double wall;
    double processor;
};

// Processor time is that of the calling thread alone, so waiting and work on other threads count
// only towards the wall.
Cost costOf(const std::function<void()>& work) {
    const Cost before{millisOn(CLOCK_MONOTONIC), millisOn(CLOCK_THREAD_CPUTIME_ID)};
    work();
    return {millisOn(CLOCK_MONOTONIC) - before.wall, millisOn(CLOCK_THREAD_CPUTIME_ID) - before.processor};
}

std::string topScreen() {
    const Node* top = popups().getTopPopup();
    if (!top) top = scenes().getCurrentScene();
    // The demangled name is allocated with malloc, so it has to go back through free.
    const std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(typeid(*top).name(), nullptr, nullptr, nullptr), std::free};
    return name.get();
}

}  // namespace

void report(const std::string& name, double value) { std::printf("figure %s %.2f\n", name.c_str(), value); }

Meter::Meter() : window_(Window::open("Tarlow", kWindowSize)) {
    if (!window_) std::abort();
    gles_ = createGlesRenderer();
    audio_ = createMixerAudio();
}

Meter::~Meter() {
    if (frames_.empty()) return;
    // With the slowest frame first, the first one met for a screen is also its worst.
    std::ranges::sort(frames_, std::greater{}, &Frame::millis);
    report("worst_frame_ms", frames_.front().millis);
    std::vector<std::string> seen;
    for (const Frame& frame : frames_) {
        if (std::ranges::count(seen, frame.screen)) continue;
        seen.push_back(frame.screen);
        std::printf("screen %s: %.1f ms at worst, %.1f of them our own\n", frame.screen.c_str(), frame.millis,
                    frame.ownMillis);
    }
    // What table_draw_calls is made of: each screen's busiest frame at the table, and the first frame that was so busy.
    std::ranges::sort(frames_, [](const Frame& a, const Frame& b) {
        return a.drawCalls != b.drawCalls ? a.drawCalls > b.drawCalls : a.number < b.number;
    });
    seen.clear();
    for (const Frame& frame : frames_) {
        if (!frame.isAtTable || std::ranges::count(seen, frame.screen)) continue;
        seen.push_back(frame.screen);
        std::printf("table %s: %d draw calls at most, first in frame %llu\n", frame.screen.c_str(), frame.drawCalls,
                    static_cast<unsigned long long>(frame.number));
    }
}

void Meter::charge(const std::function<void()>& work) {
    isCharging_ = true;
    const Cost cost = costOf(work);
    isCharging_ = false;
    coming_.millis += cost.wall;
    coming_.ownMillis += cost.processor;
}

// Takes work done inside charge back out: of 10 ms charged with 3 ms refunded, 7 remain. The
// refund is booked first, so the sums may be below zero for a while. Outside charge the work still
// runs, but nothing is booked.
void Meter::refund(const std::function<void()>& work) {
    const Cost cost = costOf(work);
    if (!isCharging_) return;
    coming_.millis -= cost.wall;
    coming_.ownMillis -= cost.processor;
}

void Meter::finishFrame(Engine& engine) {
    drawCalls = 0;
    charge([&] { engine.draw(); });
    // Waiting for the window and the graphics chip belongs to the frame's length but not to its
    // own processor time. glFinish returns only when the drawing is done.
    coming_.millis += costOf([this] {
                          window_->present();
                          glFinish();
                      }).wall;
    coming_.screen = topScreen();
    coming_.isAtTable = scenes().currentSceneId == SCENE_ID_GAMEPLAY;
    coming_.number = engine::frameNumber();
    coming_.drawCalls = drawCalls;
    coming_.residentMib = residentMib();
    // Leaves an empty frame behind, so the next one starts from zero.
    frames_.push_back(std::exchange(coming_, {}));
}

void Meter::showFrame(Engine& engine) {
    engine.draw();
    window_->present();
    glFinish();
}

std::shared_ptr<Texture> Meter::createTexture(const Image& image) { return gles_->createTexture(image); }

void Meter::draw(const DrawList& list, const Rect& viewport) {
    // Only the processor time is taken out below; the wall time stays in the frame.
    const Cost cost = costOf([&] { gles_->draw(list, viewport); });
    // A frame drawn while skimming was never charged.
    if (isCharging_) coming_.ownMillis -= cost.processor;
}

bool Meter::prepareOne() {
    bool hasPrepared = false;
    const Cost cost = costOf([&] { hasPrepared = gles_->prepareOne(); });
    // Like drawing, it is the renderer's.
    if (isCharging_) coming_.ownMillis -= cost.processor;
    return hasPrepared;
}

Image Meter::capture(const DrawList& list, int width, int height, bool opaque) {
    return gles_->capture(list, width, height, opaque);
}

}  // namespace bench
