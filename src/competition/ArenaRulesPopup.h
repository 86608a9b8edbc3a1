#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// The arena in six sentences. It hides the busy overlay once it has loaded.
class ArenaRulesPopup : public GamePopup {
public:
    ArenaRulesPopup();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addRule(const ZLayer::LayoutData& element);

    void HD_closeBtnClick(ZLayer::ZButton*);
};

}  // namespace Tarlow
