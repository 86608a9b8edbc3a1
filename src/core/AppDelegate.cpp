/*
 * Sets up the game at launch and passes on its moves to and from the background. onLaunch puts the
 * settings, the host, the certificates, the resolution and the font in place before it makes the
 * controller and shows the first scene. The two background handlers mirror each other.
 */
#include "core/AppDelegate.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/GameInterrupt.h"
#include "core/ScreenCalls.h"
#include "engine/Runtime.h"
#include "engine/io/Http.h"
#include "engine/scene/Stage.h"
#include "engine/text/Fonts.h"
#include "engine/window/Display.h"
#include "framework/ZLabel.h"
#include "server/SocketManager.h"

using namespace engine;

namespace {

constexpr Size kDesignSize{1920, 1080};
/// Just under 16:9, so that such a frame counts as wide.
constexpr float kWideRatio = 1.77f;

// A 1920x1080 frame is landscape and long (1.78), which gives FixedHeight; 1024x768 is landscape
// but not long (1.33), which gives FixedWidth. In portrait the choice is reversed. A square counts
// as landscape.
ResolutionPolicy policyFor(Size frame) {
    const bool isLandscape = frame.height <= frame.width;
    const bool isLong = std::max(frame.width, frame.height) / std::min(frame.width, frame.height) >= kWideRatio;
    return isLong == isLandscape ? ResolutionPolicy::FixedHeight : ResolutionPolicy::FixedWidth;
}

}  // namespace

AppDelegate::AppDelegate(Tarlow::Settings settings, ZNative::HostFactory makeHost)
    : settings(std::move(settings)), makeHost(std::move(makeHost)) {}

bool AppDelegate::onLaunch() {
    Tarlow::useSettings(settings);
    ZNative::useHost(makeHost);
    http().trust(settings.caFile);
    setFrameInterval(1 / 60.f);
    stage().setDesignResolution(kDesignSize, policyFor(display().frameSize()));
    // A desktop may have no face with Devanagari; the game's own has it.
    fonts().substitute(ZLayer::ZLabel::kSystemFont, Tarlow::kGameFont);
    // Called only for its effect, so that the controller exists before the first scene.
    GameController::getInstance();
    showFirstScene();
    return true;
}

void AppDelegate::showFirstScene() { Tarlow::screenCalls::showSplashScreen(); }

void AppDelegate::onEnterBackground() {
    setAnimating(false);
    // Wall-clock milliseconds while the game is in the background; onEnterForeground puts back 0.
    sockets().backgroundSince = GameController::currentTimeMillis();
    GameInterrupt::beforeInterrupt();
}

void AppDelegate::onEnterForeground() {
    setAnimating(true);
    sockets().backgroundSince = 0;
    GameInterrupt::afterInterrupt();
}
