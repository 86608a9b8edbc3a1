/*
 * Opens an SDL window with an OpenGL ES context and drives the engine from it. Each pass of run
 * empties SDL's event queue through handle, steps the engine by the time since the last pass,
 * draws if the engine is animating, and sleeps until the next pass is due. Mouse positions go
 * through toWorld before the input dispatcher gets them.
 */
#include "engine/window/Window.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Image.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr Size kSmallestSize{480, 270};

// SDL reads these while it creates the window and the context, so open sets them first.
constexpr std::pair<SDL_GLattr, int> kSurface[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_ALPHA_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
    {SDL_GL_MULTISAMPLESAMPLES, 0},
};

// A key without a binding leaves event.key at its default. So does a plain C, which counts as Copy
// only with Control held; as a letter it arrives through SDL_TEXTINPUT.
KeyEvent keyEventOf(const SDL_Keysym& pressed) {
    struct Binding {
        SDL_Keycode code;
        Key key;
        bool needsControl = false;
    };
    constexpr Binding kBindings[] = {
        {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back},      {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},      {SDLK_KP_ENTER, Key::Enter},
        {SDLK_TAB, Key::Tab},       {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},       {SDLK_a, Key::SelectAll, true}, {SDLK_c, Key::Copy, true},
        {SDLK_x, Key::Cut, true},   {SDLK_v, Key::Paste, true},
    };
    KeyEvent event{.shift = (pressed.mod & KMOD_SHIFT) != 0};
    for (const Binding& binding : kBindings) {
        if (binding.code == pressed.sym && (!binding.needsControl || (pressed.mod & KMOD_CTRL)))
            event.key = binding.key;
    }
    return event;
}

/// SDL falls back to an invisible surface without a word, unless that was asked for.
bool hasDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // As a string_view the name is compared by its text below, not by its address.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint is set by openOffscreen, or by the environment variable that SDL reads for it.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size size) {
    if (!hasDisplay()) {
        logLine("there is no display to open a window on; start the game from a desktop session");
        return nullptr;
    }
    for (const auto& [attribute, value] : kSurface) SDL_GL_SetAttribute(attribute, value);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Null when either step fails, so one check covers both.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // The error is read before SDL_Quit, which also destroys a window left without a context.
        logLine(std::string("cannot open an OpenGL ES 2 window: ") + SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kSmallestSize.width, kSmallestSize.height);
    // Asks the swap to wait for the screen. Where that is refused, the sleep in run still limits
    // the pace.
    SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<Window>(new Window(window, context));
}

std::unique_ptr<Window> Window::openOffscreen(Size size) {
    // Has to come before open starts the video subsystem, which picks the driver. The override
    // priority beats an environment variable that names another one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return open("", size);
}

// The context goes before its window. SDL_Quit shuts down the whole library, so no other Window
// can stay in use after this.
Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::setIcon(const Image& icon) {
    // The surface borrows the icon's pixels, which SDL only reads here. They must be four bytes
    // each in rows without padding: an icon 64 wide has rows of 256 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    // The window has its own copy of the icon by now.
    SDL_FreeSurface(surface);
}

void Window::present() { SDL_GL_SwapWindow(window_); }

void Window::run(Engine& engine) {
    using Time = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    for (Time::time_point last = Time::now(); !engine.hasQuit();) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, engine);
        // Both the step and the sleep count from this moment, so time spent stepping and drawing
        // is not added to the frame. With an interval of 16 ms the sleep ends 15.2 ms from here,
        // or at once if the work took longer.
        const Time::time_point now = Time::now();
        engine.step(Seconds(now - std::exchange(last, now)).count());
        if (engine.isAnimating()) {
            engine.draw();
            present();
        }
        // Wakes a little early: where the swap waits for the screen, that sets the pace.
        std::this_thread::sleep_until(now + Seconds(engine.frameInterval() * 0.95f));
    }
}

void Window::handle(const SDL_Event& event, Engine& engine) const {
    switch (event.type) {
        case SDL_QUIT: return quit();
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input().beginTouch(toWorld(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input().endTouch(toWorld(event.button.x, event.button.y));
            return;
        // Sent whether or not a button is down.
        case SDL_MOUSEMOTION: return input().moveTouch(toWorld(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input().turnWheel(toWorld(event.wheel.mouseX, event.wheel.mouseY),
                                     {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN: return input().pressKey(keyEventOf(event.key.keysym));
        case SDL_KEYUP: return input().releaseKey(keyEventOf(event.key.keysym));
        case SDL_TEXTINPUT: return input().typeText(event.text.text);
        // Asks for the current state at any window event instead of telling minimising and
        // restoring apart.
        case SDL_WINDOWEVENT: return engine.setInBackground(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED);
        default: return;
    }
}

// SDL counts window units from the top, the stage pixels from the bottom. In a window of 800 by
// 600 with a frame 1600 wide the factor is 2, so (100, 150) becomes (200, 900) before the stage
// converts it. The ratio of the widths serves both axes.
Vec2 Window::toWorld(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return stage().pixelToWorld(Vec2{x, height - y} * (frameSize().width / static_cast<float>(width)));
}

Size Window::frameSize() const {
    int width = 0;
    int height = 0;
    // Can exceed the window's size on a dense screen, since the window is opened with
    // SDL_WINDOW_ALLOW_HIGHDPI.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

std::string Window::language() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The list is in order of preference, so the first entry is taken. The code is copied before
    // the list is freed.
    std::string code = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    return code;
}

std::string Window::clipboardText() const {
    // SDL hands over a buffer that the caller must free.
    char* held = SDL_GetClipboardText();
    std::string text = held;
    SDL_free(held);
    return text;
}

void Window::setClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool Window::launchBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine
