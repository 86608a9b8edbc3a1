#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"
#include "framework/Preloader.h"
#include "framework/ScreenIds.h"
#include "framework/ZLayouter.h"

namespace ZLayer {

/// A full screen. Once it runs it loads one asset a frame, then builds itself in `AssetsLoaded`. Its children live in
/// a content layer, under the busy overlay.
class ZScene : public Layer, public ZLayouter {
public:
    int getSceneId() const { return sceneId; }

    void showLoader(bool show);
    bool isLoaderShown() const { return loaderLayer->isVisible(); }
    /// Hides the overlay, unless it was asked for again after that frame.
    void hideLoaderRaisedBy(std::uint64_t frame);

    /// The app goes to the background (false) or comes back (true).
    virtual void onGameInterrupt(bool /*isBack*/) {}
    /// The last open popup closed.
    virtual void onDismissPopup(int /*popupId*/, std::string /*data*/) {}  // NOLINT(*-value-param)
    virtual void OnOrientationchange(int orientation);

    using Layer::addChild;
    void addChild(Node* child, int zOrder) override { contentLayer->addChild(child, zOrder); }
    void removeChild(Node* child, bool cleanup = true) override { contentLayer->removeChild(child, cleanup); }
    const std::vector<RefPtr<Node>>& getChildren() const override { return contentLayer->getChildren(); }

protected:
    ZScene(const AssetDescriptor& assets, int sceneId);

    /// Overrides call this base step first.
    virtual void AssetsLoaded() = 0;
    void addLayoutChild(Node* node) override { addChild(node); }
    void onEnter() override;
    void onExit() override;

private:
    void UpdateLoading();
    void unloadResources() const { preloader.unloadSheets(); }

    Node* contentLayer;
    Node* loaderLayer;
    Preloader preloader;
    int sceneId;
    std::uint64_t loaderRaisedIn = 0;
};

}  // namespace ZLayer
