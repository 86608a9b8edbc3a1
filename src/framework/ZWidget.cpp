#include "framework/ZWidget.h"

namespace ZLayer {

ZWidget::ZWidget(const AssetDescriptor& assets, Size size)
    : preloader(assets, Preloader::Sounds::Ignore), widgetSize(size) {
    Sprite::setContentSize(size);
}

void ZWidget::onEnter() {
    Sprite::onEnter();
    // Here and not in the constructor: a widget that changes parents half loaded goes on loading.
    if (!isLoaded) schedule(Preloader::kTimer, 0, [this] { UpdateWidgetLoading(); });
}

void ZWidget::UpdateWidgetLoading() {
    if (!preloader.loadNext()) WidgetAssetsLoaded();
}

void ZWidget::WidgetAssetsLoaded() {
    isLoaded = true;
    setContentSize(widgetSize);
    unschedule(Preloader::kTimer);
}

Rect ZWidget::getBoundingBox() const {
    const Vec2 corner = Sprite::getBoundingBox().origin;
    return {getParent() ? getParent()->toWorld(corner) : corner, widgetSize * getScale()};
}

}  // namespace ZLayer
