/*
 * Puts a limit on the busy overlay with a timer on the current scene, which stops once the overlay
 * is hidden, the connection is gone or 20 seconds have been counted.
 */
#include "core/screen/Waiting.h"

#include "core/native/Native.h"
#include "core/screen/Navigation.h"
#include "framework/Guard.h"

namespace Tarlow {
namespace {

constexpr const char* kWatch = "socket answer";
constexpr float kWatchInterval = 0.25f;
constexpr float kPatience = 20;

}  // namespace

void waitForSocketAnswer() {
    ZLayer::ZScene* scene = scenes().getCurrentScene();
    scene->showLoader(true);
    // The claim is made after the overlay is raised, so that it stands for this raising.
    scene->schedule(kWatch, kWatchInterval, [scene, claim = ZLayer::LoaderClaim(), waited = 0.f]() mutable {
        const bool isWaiting = scene->isLoaderShown();
        waited += kWatchInterval;
        if (isWaiting && sockets().isConnected() && waited < kPatience) return;
        scene->unschedule(kWatch);
        claim.abandon();
        // The toast needs an overlay that this very step took down. One raised again since stays,
        // without a message.
        if (isWaiting && !scene->isLoaderShown()) ZNative::native().displayToast("No internet connection!");
    });
}

void emitAndWait(ZServer::Emit event, const ValueMap& payload) {
    waitForSocketAnswer();
    sockets().emit(event, payload);
}

}  // namespace Tarlow
