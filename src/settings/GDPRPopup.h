#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// The terms and the privacy policy, on the login screen. Accepting is the only way on, and is not remembered.
class GDPRPopup : public GamePopup {
public:
    GDPRPopup();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    void HD_onAcceptBtnClick(ZLayer::ZButton*);
};

}  // namespace Tarlow
