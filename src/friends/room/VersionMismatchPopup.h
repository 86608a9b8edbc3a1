#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// Explains that two players' versions of the game differ. The one with the older version is offered the update, unless
/// they sit at a table.
class VersionMismatchPopup : public GamePopup {
public:
    explicit VersionMismatchPopup(bool isOlderVersion);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addCalloutText(const ZLayer::LayoutData& element);
    Node* addYesButton(const ZLayer::LayoutData& element);

    void HD_onResumeBtnClick(ZLayer::ZButton*);
    void HD_onExitBtnClick(ZLayer::ZButton*);

    bool isOlderVersion;
    bool offersUpdate;
};

}  // namespace Tarlow
