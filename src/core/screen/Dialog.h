#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// A popup with a title, a message and one or two buttons, on the layout "OptionGameExit". One that shows more builds
/// the layout's other elements ("currency", "coins", "missing", "btn_close") itself and leaves the rest to this class.
class Dialog : public GamePopup {
protected:
    struct Choice {
        /// Without one there is no button.
        std::string caption = {};
        /// Without one the button closes the dialog.
        ZLayer::ZButton::Callback onClick = nullptr;
        /// For a click that is not logged under the dialog's own name.
        std::string analyticsName = {};
    };

    enum class BackKey { Passes, IsSwallowed, Closes };

    struct Content {
        /// The showing and every click are logged under it; without one nothing is.
        std::string analyticsName = {};
        std::string title = {};
        std::string message = {};
        /// The message wraps and shrinks to fit its place.
        TextStyle messageStyle = {.size = 45};
        Vec2 messageShift = {};
        /// Green: on the right, or in the middle when it is alone.
        Choice resume = {};
        /// On the left: red, or yellow when it is harmless.
        Choice exit = {};
        bool isExitHarmless = false;
        int buttonFontSize = 40;
        BackKey backKey = BackKey::Passes;
    };

    explicit Dialog(int popupId);

    /// Asked once, when the dialog builds itself.
    virtual Content describe() = 0;

    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void close(const std::string& data = "{}") { popups().dismissPopup(this, data); }

private:
    Node* addMessage(const ZLayer::LayoutData& element);
    Node* addResumeButton(const ZLayer::LayoutData& element);
    Node* addExitButton(const ZLayer::LayoutData& element);
    ZLayer::ZButton::Callback choosing(const Choice& choice);

    Content content;
};

}  // namespace Tarlow
