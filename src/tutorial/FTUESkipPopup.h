#pragma once

#include "core/screen/Dialog.h"

/// Asks whether to leave the tutorial, which goes on beneath it.
class FTUESkipPopup : public Tarlow::Dialog {
public:
    explicit FTUESkipPopup(bool fromSettings) : Dialog(Tarlow::POPUP_ID_NONE), fromSettings(fromSettings) {}

private:
    Content describe() override;
    void AssetsLoaded() override;

    void HD_onExitBtnClick(ZLayer::ZButton*);
    void HD_onResumeBtnClick(ZLayer::ZButton*) { close(); }

    bool fromSettings;
};
