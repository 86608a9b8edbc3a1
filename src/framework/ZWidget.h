#pragma once

#include "engine/scene/Sprite.h"
#include "framework/Preloader.h"
#include "framework/ZLayouter.h"

namespace ZLayer {

/// A part of a screen with a layout of its own, anchored at its centre. It builds itself a frame or more after it is
/// added, so its setters must work before that.
class ZWidget : public Sprite, public ZLayouter {
public:
    Size GetWidgetSize() const { return widgetSize; }
    /// In world space, unlike a plain node's.
    Rect getBoundingBox() const;

protected:
    ZWidget(const AssetDescriptor& assets, Size size);

    /// Overrides call this base step first.
    virtual void WidgetAssetsLoaded() = 0;
    void addLayoutChild(Node* node) override { addChild(node); }
    Size layoutArea() const override { return widgetSize; }
    void onEnter() override;

private:
    void UpdateWidgetLoading();

    Preloader preloader;
    Size widgetSize;
    bool isLoaded = false;
};

}  // namespace ZLayer
