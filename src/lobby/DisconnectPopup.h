#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// The account has connected from another device. Both answers start again from the splash screen.
class DisconnectPopup : public GamePopup {
public:
    DisconnectPopup();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addPanel(const ZLayer::LayoutData& element);

    void HD_onReconnectBtnClick(ZLayer::ZButton*);
    void HD_onLogoutBtnClick(ZLayer::ZButton*);
    void close();
};

}  // namespace Tarlow
