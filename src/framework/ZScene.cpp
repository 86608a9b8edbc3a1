/*
 * Takes a screen from loading to running and down again. The constructor schedules
 * `UpdateLoading`, which asks the preloader for one more asset at a time and calls `AssetsLoaded`
 * when none is left. From then on turns of the device reach the layout and the top popup. Leaving
 * the stage unloads the sheets.
 */
#include "framework/ZScene.h"

#include "engine/Runtime.h"
#include "framework/AppHooks.h"
#include "framework/Guard.h"
#include "framework/TarlowLoaderLayer.h"
#include "framework/ZPopupManager.h"

namespace ZLayer {

ZScene::ZScene(const AssetDescriptor& assets, int sceneId)
    : contentLayer(make<Layer>()),
      loaderLayer(make<Tarlow::TarlowLoaderLayer>()),
      preloader(assets, Preloader::Sounds::Preload),
      sceneId(sceneId) {
    // Calls the base version by name, since the scene's own `addChild` would put the content layer
    // into itself.
    Layer::addChild(contentLayer, 0);
    Layer::addChild(loaderLayer, 0);
    schedule(Preloader::kTimer, 0, [this] { UpdateLoading(); });
}

void ZScene::onEnter() {
    Layer::onEnter();
    // The scene before has gone, and only the first frame is to come.
    preloader.makeRoom();
}

void ZScene::UpdateLoading() {
    if (!preloader.loadNext()) AssetsLoaded();
}

void ZScene::AssetsLoaded() {
    // Otherwise the timer would run `AssetsLoaded` again and again.
    unschedule(Preloader::kTimer);
    app::setOrientationListener(ifAlive(this, &ZScene::OnOrientationchange));
}

void ZScene::showLoader(bool show) {
    if (show) loaderRaisedIn = frameNumber();
    loaderLayer->setVisible(show);
}

void ZScene::hideLoaderRaisedBy(std::uint64_t frame) {
    // Raised in frame 12, the overlay stays for a call with 11 and goes for 12 or later.
    if (loaderRaisedIn <= frame) showLoader(false);
}

void ZScene::OnOrientationchange(int orientation) {
    RefreshAnchoredObjectsOnOrientationchange(orientation);
    if (ZPopup* top = ZPopupManager::GetInstance()->getTopPopup()) top->OnOrientationchange(orientation);
}

void ZScene::onExit() {
    Layer::onExit();
    unloadResources();
}

}  // namespace ZLayer
