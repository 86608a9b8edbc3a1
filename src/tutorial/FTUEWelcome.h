#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// The dealer greets a new player and offers the tutorial. Declined, she says where to find it later.
class FTUEWelcome : public GamePopup {
public:
    FTUEWelcome();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    void HD_OnYesSelect(ZLayer::ZButton*);
    void HD_OnNoSelect(ZLayer::ZButton*);
    void HD_OnGotItSelect(ZLayer::ZButton*);

    ZLayer::ZButton* yesButton = nullptr;
    ZLayer::ZButton* noButton = nullptr;
    ZLayer::ZButton* gotItButton = nullptr;
    Node* message = nullptr;
};

}  // namespace Tarlow
