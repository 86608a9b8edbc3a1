#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// The offline lobby's settings. A switch is on while its button is bright, and acts at once.
class SettingsOffline : public GamePopup {
public:
    SettingsOffline();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    ZLayer::ZButton* addSwitch(const ZLayer::LayoutData& element, ZLayer::ZButton::Callback onClick, bool on);

    void HD_onCloseBtnClick(ZLayer::ZButton*);
    void HD_onBgmBtnClick(ZLayer::ZButton* bgmButton);
    void HD_onSfxBtnClick(ZLayer::ZButton* sfxButton);
};

}  // namespace Tarlow
