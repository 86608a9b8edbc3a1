/*
 * Gives screens the loader, the back key and the logging of popups. The loader belongs to the
 * current scene; without a scene, showing it does nothing and it counts as not shown.
 */
#include "core/screen/Navigation.h"

#include "core/GameController.h"

namespace Tarlow {

void showLoader(bool show) {
    if (ZLayer::ZScene* scene = scenes().getCurrentScene()) scene->showLoader(show);
}

bool isLoaderShown() {
    const ZLayer::ZScene* scene = scenes().getCurrentScene();
    return scene && scene->isLoaderShown();
}

// Each key release that arrives is marked as handled, not just Back, even when `onBack` is null.
void listenForBackKey(Node* node, std::function<void()> onBack) {
    node->addListener({.keyReleased = [onBack = std::move(onBack)](KeyEvent& event) {
        event.handled = true;
        if (onBack && (event.key == Key::Back || event.key == Key::Backspace)) onBack();
    }});
}

// The loader is checked at each key release, not when the listener is added. While it shows, the
// key is still handled but has no effect. `onBack` must not be null here, as it is called
// unchecked.
void listenForBackKeyUnlessBusy(Node* node, std::function<void()> onBack) {
    listenForBackKey(node, [onBack = std::move(onBack)] {
        if (!isLoaderShown()) onBack();
    });
}

void logPopupShown(const std::string& popupName) { game().logEvent("pop_up_shown", popupName, "popup_shown"); }

void logPopupClick(const std::string& popupName, const std::string& parameter) {
    game().logEvent("pop_up_click", popupName, parameter);
}

}  // namespace Tarlow
