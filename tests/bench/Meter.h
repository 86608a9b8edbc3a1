#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

namespace bench {

/// Prints one row for tools/bench.
void report(const std::string& name, double value);

/// A real window, renderer and sound device, and what each frame cost on them.
class Meter final : private engine::Renderer {
public:
    struct Frame {
        /// The class of the top popup, or of the scene.
        std::string screen;
        bool isAtTable = false;
        /// By the wall: from the input until the picture shows.
        double millis = 0;
        /// The main thread's processor time for input, update and draw list, with whatever they load.
        double ownMillis = 0;
        std::uint64_t number = 0;
        int drawCalls = 0;
        double residentMib = 0;
    };

    Meter();
    /// Reports the worst frame, and logs the worst of each screen.
    ~Meter() override;

    engine::Display& display() { return *window_; }
    engine::Renderer& renderer() { return *this; }
    engine::Audio& audio() { return *audio_; }

    /// Counts the work towards the coming frame.
    void charge(const std::function<void()>& work);
    /// Takes out of a charge what only a test does.
    void refund(const std::function<void()>& work);
    /// Draws, shows and records the frame.
    void finishFrame(engine::Engine& engine);
    /// Draws and shows a frame without recording it.
    void showFrame(engine::Engine& engine);

    const std::vector<Frame>& frames() const { return frames_; }

private:
    std::shared_ptr<engine::Texture> createTexture(const engine::Image& image) override;
    void draw(const engine::DrawList& list, const engine::Rect& viewport) override;
    engine::Image capture(const engine::DrawList& list, int width, int height, bool opaque) override;
    bool prepareOne() override;

    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> gles_;
    std::unique_ptr<engine::Audio> audio_;
    Frame coming_;
    bool isCharging_ = false;
    std::vector<Frame> frames_;
};

}  // namespace bench
