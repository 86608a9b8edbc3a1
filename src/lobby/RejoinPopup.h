#pragma once

#include "core/screen/Dialog.h"

namespace Tarlow {

/// The profile still names a table: go back to its game or leave it, or see how it ended. The main lobby handles the
/// service's answers, and gets the points table to show as this popup's closing data.
class RejoinPopup : public Dialog {
public:
    explicit RejoinPopup(bool viewResult) : Dialog(POPUP_ID_REJOIN), viewResult(viewResult) {}

private:
    const char* analyticsName() const { return viewResult ? "ViewResultPopup" : "RejoinPopup"; }

    Content describe() override;
    void AssetsLoaded() override;

    void HD_onReconnectBtnClick(ZLayer::ZButton*);
    void HD_onExitBtnClick(ZLayer::ZButton*);

    const bool viewResult;
};

}  // namespace Tarlow
