#include "framework/ZCustomPopup.h"

namespace ZLayer {

ZCustomPopup::ZCustomPopup(const AssetDescriptor& assets, int popupId)
    : ZPopup(popupId), preloader(assets, Preloader::Sounds::OnlyTakeTheirTurn) {}

void ZCustomPopup::onEnter() {
    ZPopup::onEnter();
    // Here and not in the constructor: a popup that was closed half loaded goes on when it is shown again.
    if (!isLoaded) schedule(Preloader::kTimer, 0, [this] { UpdateLoading(); });
}

void ZCustomPopup::UpdateLoading() {
    if (!preloader.loadNext()) AssetsLoaded();
}

void ZCustomPopup::AssetsLoaded() {
    isLoaded = true;
    unschedule(Preloader::kTimer);
}

}  // namespace ZLayer
