/*
 * Keeps the open popups in a vector whose back is the top one. Opening puts a popup on the stack
 * at once but adds it to the scene in a posted step, so the two can briefly disagree. Closing goes
 * the other way round: off the stack, off its parent, then a report to whatever is on top by then.
 */
#include "framework/ZPopupManager.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "framework/AppHooks.h"
#include "framework/InputPause.h"
#include "framework/ZButton.h"
#include "framework/ZSceneManager.h"

namespace ZLayer {

ZPopupManager* ZPopupManager::instance = nullptr;

ZPopupManager* ZPopupManager::GetInstance() { return singleton(instance); }

void ZPopupManager::AddAndShowPopup(ZPopup* popup, int zOrder) {
    app::playSFX("sounds/17_PopupOpenSFX.mp3");
    AddPopupToQueue(popup);
    pauseInputUntilNextPass();
    post([this, zOrder, popup = WeakPtr(popup), scene = WeakPtr(ZSceneManager::getInstance()->getCurrentScene())] {
        // The popup may have been closed between the call and this step.
        if (!isOpen(popup)) return;
        // Left on the stack without a scene, it would swallow the reports of later popups.
        if (!scene) return discard(popup);
        // The popup is already on the stack and counts itself: a lone one gets z-order 2, one
        // opened above it 3.
        scene->addChild(popup, zOrder != 0 ? zOrder : static_cast<int>(popupStack.size()) + 1);
    });
    popup->setPosition({});
}

void ZPopupManager::dismiss(const std::string& data) { dismissPopup(getTopPopup(), data); }

void ZPopupManager::dismissThis(int popupId, const std::string& data) {
    ZPopup* popup = popupId == Tarlow::POPUP_ID_NONE ? getTopPopup() : getPopupWithId(popupId);
    if (popup) close(popup, popupId, data);
}

void ZPopupManager::dismissPopup(ZPopup* popup, const std::string& data) {
    // `isOpen` only compares addresses, so the popup's id is read only once it is known to be on
    // the stack.
    if (isOpen(popup)) close(popup, popup->getPopupId(), data);
}

void ZPopupManager::close(ZPopup* popup, int reportedId, const std::string& data) {
    // Must come before `getTopPopup` below, or the closing popup would receive its own report.
    RemovePopupFromQueue(popup);
    popup->removeFromParent();
    if (ZPopup* top = getTopPopup()) return top->onDismissPopup(reportedId, data);
    if (ZScene* scene = ZSceneManager::getInstance()->getCurrentScene()) scene->onDismissPopup(reportedId, data);
}

void ZPopupManager::discard(ZPopup* popup) {
    if (!popup) return;
    std::erase(popupStack, popup);
    popup->removeFromParent();
}

void ZPopupManager::RemovePopupFromQueue(ZPopup* popup) {
    std::erase(popupStack, popup);
    app::playSFX(kTapSound);
}

ZPopup* ZPopupManager::getPopupWithId(int popupId) const {
    const auto found = std::ranges::find(popupStack, popupId, [](ZPopup* popup) { return popup->getPopupId(); });
    return found == popupStack.end() ? nullptr : found->get();
}

bool ZPopupManager::isOpen(const ZPopup* popup) const {
    return std::ranges::find(popupStack, popup, &RefPtr<ZPopup>::get) != popupStack.end();
}

}  // namespace ZLayer
