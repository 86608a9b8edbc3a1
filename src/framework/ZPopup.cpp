/*
 * Runs the dimming layer of a popup: `init` picks the opacity to fade to and sets up touch
 * handling unless the popup is transparent.
 */
#include "framework/ZPopup.h"

#include "engine/actions/Actions.h"
#include "framework/ZPopupManager.h"

namespace ZLayer {
namespace {

constexpr float kFadeTime = 0.25f;

}  // namespace

ZPopup::ZPopup(int popupId) : ColourLayer(Tarlow::kDimming.withAlpha(0)), popupId(popupId) {}

void ZPopup::init(bool transparent) {
    targetOpacity = transparent ? 0 : Tarlow::kDimming.a;
    show(true);
    if (!transparent) setUpTouches();
}

void ZPopup::show(bool animated) {
    if (!animated) return setOpacity(targetOpacity);
    runAction(fadeTo(kFadeTime, targetOpacity));
}

void ZPopup::setTransperancy(int opacity) {
    targetOpacity = opacity;
    // A fade still running would go on driving the opacity towards the old target.
    stopAllActions();
    show(true);
}

void ZPopup::setUpTouches() {
    InputListener listener = touchBlocker();
    listener.touchBegan = [this](const Touch& touch) {
        if (outsideCloseBg && !outsideCloseBg->getBoundingBox().contains(toLocal(touch.location))) {
            ZPopupManager::GetInstance()->dismiss();
        }
        return true;
    };
    // Without this a second call would leave two listeners, and one touch outside could close two
    // popups.
    removeTouches();
    touchListener = addListener(std::move(listener));
}

}  // namespace ZLayer
