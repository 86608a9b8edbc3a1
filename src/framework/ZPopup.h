#pragma once

#include "engine/scene/Layer.h"
#include "framework/ScreenIds.h"
#include "framework/Vocabulary.h"

namespace ZLayer {

/// The layer under a popup's panel: it fades in to dim the screen and swallows every touch.
class ZPopup : public ColourLayer {
public:
    int getPopupId() const { return popupId; }

    /// The popup above this one closed.
    virtual void onDismissPopup(int /*popupId*/, std::string /*data*/) {}  // NOLINT(*-value-param)
    /// The device turned while this popup was on top.
    virtual void OnOrientationchange(int /*orientation*/) {}

    /// Fades the dimming to another opacity. Stops the popup's other actions.
    void setTransperancy(int opacity);
    /// Lets touches through to what lies below.
    void removeTouches() { removeListener(touchListener); }

protected:
    explicit ZPopup(int popupId);

    /// Every popup's constructor calls it. A transparent popup neither dims nor swallows.
    void init(bool transparent);
    void setUpTouches();
    void show(bool animated);

    /// A touch outside this child closes the top popup.
    WeakPtr<Node> outsideCloseBg;

private:
    int popupId;
    int targetOpacity = 0;
    ListenerId touchListener = 0;
};

}  // namespace ZLayer
