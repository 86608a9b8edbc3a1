#pragma once

#include "framework/Preloader.h"
#include "framework/ZLayouter.h"
#include "framework/ZPopup.h"

namespace ZLayer {

/// A popup that loads one asset a frame and then builds its panel in `AssetsLoaded`.
class ZCustomPopup : public ZPopup, public ZLayouter {
protected:
    ZCustomPopup(const AssetDescriptor& assets, int popupId);

    /// Overrides call this base step first.
    virtual void AssetsLoaded() = 0;
    void addLayoutChild(Node* node) override { addChild(node); }
    void SetPopupBGForOutSideClickClose(Node* panel) { outsideCloseBg = panel; }
    void onEnter() override;

private:
    void UpdateLoading();

    Preloader preloader;
    bool isLoaded = false;
};

}  // namespace ZLayer
