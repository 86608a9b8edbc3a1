#pragma once

#include <memory>

#include "engine/window/Display.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
struct Image;

/// A desktop window with an OpenGL ES context: 8-8-8-8 colour, 24 bits of depth and 8 of stencil, no multisampling.
/// It must outlive the engine that draws into it.
class Window final : public Display {
public:
    /// Null, after one line in the log, when there is no display or no OpenGL.
    static std::unique_ptr<Window> open(const std::string& title, Size size);
    /// A context without a display, for pictures and measurements.
    static std::unique_ptr<Window> openOffscreen(Size size);
    ~Window() override;

    void setIcon(const Image& icon);
    /// Shows what was drawn.
    void present();
    /// Feeds the engine input and frames until it quits or the window is closed.
    void run(Engine& engine);

    Size frameSize() const override;
    std::string language() const override;
    std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;

private:
    Window(SDL_Window* window, void* context) : window_(window), context_(context) {}

    bool launchBrowser(const std::string& url) override;
    void handle(const SDL_Event& event, Engine& engine) const;
    Vec2 toWorld(int x, int y) const;

    SDL_Window* window_;
    void* context_;
};

}  // namespace engine
