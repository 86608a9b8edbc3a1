#pragma once

#include "core/screen/Screen.h"
#include "settings/profile/ProfileType.h"

namespace Tarlow {

/// An avatar or a frame in the profile editor's grid. A tap chooses it.
class ProfileCell : public GameWidget {
public:
    ProfileCell(ProfileType type, int id, Size size);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* icon() const;

    void HD_OnClaimClick(ZLayer::ZButton*);

    ProfileType type;
    int id;
};

}  // namespace Tarlow
