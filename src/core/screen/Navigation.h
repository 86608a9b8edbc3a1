#pragma once

#include <functional>

#include "framework/ZPopupManager.h"
#include "framework/ZSceneManager.h"

namespace Tarlow {

inline ZLayer::ZSceneManager& scenes() { return *ZLayer::ZSceneManager::getInstance(); }
inline ZLayer::ZPopupManager& popups() { return *ZLayer::ZPopupManager::GetInstance(); }

template <class Scene, class... Args>
Scene* goTo(Args&&... args) {
    auto* scene = make<Scene>(std::forward<Args>(args)...);
    scenes().replaceSceneWith(scene);
    return scene;
}

/// Opens a popup above the open ones. For a fixed z-order use `popups().AddAndShowPopup`.
template <class Popup, class... Args>
Popup* openPopup(Args&&... args) {
    auto* popup = make<Popup>(std::forward<Args>(args)...);
    popups().AddAndShowPopup(popup);
    return popup;
}

/// The current scene, if it is of that class.
template <class Scene>
Scene* currentSceneAs() {
    return dynamic_cast<Scene*>(scenes().getCurrentScene());
}

/// The busy overlay of the current scene.
void showLoader(bool show);
bool isLoaderShown();

/// Keeps every key from what lies below the node, and calls `onBack`, if given, for Back and Backspace.
void listenForBackKey(Node* node, std::function<void()> onBack);
/// The same, but the key does nothing while the busy overlay is up.
void listenForBackKeyUnlessBusy(Node* node, std::function<void()> onBack);

// A popup's analytics pairs.
void logPopupShown(const std::string& popupName);
void logPopupClick(const std::string& popupName, const std::string& parameter = "popup_click");

}  // namespace Tarlow
