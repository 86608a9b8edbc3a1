#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// Announces a newer version, and leads to its store page. A forced one has no close button.
class UpdatePopup : public GamePopup {
public:
    UpdatePopup(std::string message, bool isForced);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    void HD_updateBtnClick(ZLayer::ZButton*);
    void HD_closeBtnClick(ZLayer::ZButton*);
    void onKeyReleased(KeyEvent& event);

    std::string message;
    bool isForced;
};

}  // namespace Tarlow
