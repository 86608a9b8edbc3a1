#pragma once

#include "framework/ZPopup.h"

namespace ZLayer {

/// The stack of open popups, which it owns. A closed popup goes after the running handler, unless its opener keeps a
/// RefPtr to show it again. Closing reports the popup's id and a JSON text to the popup then on top, or to the scene.
class ZPopupManager {
public:
    static ZPopupManager* GetInstance();

    /// Joins the current scene in the next pass. The z-order 0 puts it above the open popups.
    void AddAndShowPopup(ZPopup* popup, int zOrder = 0);

    /// Closes the top popup.
    void dismiss(const std::string& data = "{}");
    /// Closes the lowest popup with that id; POPUP_ID_NONE closes the top one.
    void dismissThis(int popupId, const std::string& data = "{}");
    /// Closes that very popup, if it is open.
    void dismissPopup(ZPopup* popup, const std::string& data = "{}");
    /// Takes a popup off the stack and the screen without a sound or a report.
    void discard(ZPopup* popup);
    /// Forgets every popup and leaves their nodes where they are.
    void removeAllPopups() { popupStack.clear(); }

    void AddPopupToQueue(ZPopup* popup) { popupStack.emplace_back(popup); }
    /// Takes it off the stack, with the tap sound.
    void RemovePopupFromQueue(ZPopup* popup);

    /// The lowest with that id, or null.
    ZPopup* getPopupWithId(int popupId) const;
    ZPopup* getTopPopup() const { return popupStack.empty() ? nullptr : popupStack.back().get(); }
    bool isOpen(const ZPopup* popup) const;
    const std::vector<RefPtr<ZPopup>>& getPopupStack() const { return popupStack; }

private:
    static ZPopupManager* instance;

    void close(ZPopup* popup, int reportedId, const std::string& data);

    std::vector<RefPtr<ZPopup>> popupStack;
};

}  // namespace ZLayer
