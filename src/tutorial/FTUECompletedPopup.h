#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// Ends the tutorial. It records a first run as soon as it shows, and leads a new player on to their first game.
class FTUECompletedPopup : public GamePopup {
public:
    explicit FTUECompletedPopup(bool fromSettings);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    void HD_playAGameBtnClick(ZLayer::ZButton*);

    bool fromSettings;
};

}  // namespace Tarlow
