/*
 * Starts the game on the desktop and holds its parts for the whole run. The settings are read
 * first, since the window needs its size from them; window, renderer, audio and clock then go into
 * the engine, which launches the application before the window's loop takes over. Unreadable
 * settings, a window that does not open or a failed launch end the process with a failure code. As
 * locals die in reverse order, the engine goes before the application and the devices that it was
 * built from.
 */
#include <cstdlib>
#include <filesystem>

#include "core/AppDelegate.h"
#include "desktop/DesktopHost.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// An empty variable counts as unset. With only HOME set, to /home/ann, this gives
// /home/ann/.local/share/tarlow; TARLOW_HOME is taken as it stands, with no folder added.
std::string writableFolder() {
    if (std::string home = variable("TARLOW_HOME"); !home.empty()) return home;
    const std::string data = variable("XDG_DATA_HOME");
    return (data.empty() ? variable("HOME") + "/.local/share" : data) + "/tarlow";
}

// The link names the running binary, so the resources are found beside it whatever the working
// directory. If it cannot be read, the path is empty and the result is the relative "resources".
std::string resourceFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "resources";
}

void setIcon(engine::Window& window) {
    const auto icon = engine::Image::decode(engine::files().read("res/icon.png").value_or(""));
    if (icon) window.setIcon(*icon);
}

}  // namespace

int main() {
    const std::string settingsFile = writableFolder() + "/settings.json";
    std::string error;
    const std::optional<Tarlow::Settings> settings = Tarlow::readSettings(settingsFile, &error);
    if (!settings) {
        engine::logLine(settingsFile + ": " + error);
        return EXIT_FAILURE;
    }

    const auto window = engine::Window::open("Tarlow", settings->windowSize);
    if (!window) return EXIT_FAILURE;
    const auto renderer = engine::createGlesRenderer();
    const auto audio = engine::createMixerAudio();
    const engine::SystemClock clock;

    AppDelegate application(*settings, [] { return std::make_shared<desktop::DesktopHost>(); });
    engine::Engine engine({*window, *renderer, *audio, clock, static_cast<std::uint64_t>(clock.nowMillis()),
                           resourceFolder(), writableFolder()});
    setIcon(*window);
    if (!engine.launch(application)) return EXIT_FAILURE;
    window->run(engine);
    return EXIT_SUCCESS;
}
