#pragma once

#include "core/screen/Screen.h"
#include "friends/hub/TabType.h"
#include "server/ServerTypes.h"

namespace engine {
class ScrollView;
}

namespace Tarlow {

/// One list of the friends' hub. It fetches its players itself, and shows the service's last one first.
class TabPanel : public GameWidget {
public:
    TabPanel(TabType tab, Size size);

    /// Hides the list until the service has answered.
    void refetchTabs();
    /// Narrows the last answer to the names that contain the text, in either case.
    void showFriendsWithName(const std::string& name);

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;

    void recreateTabs(const std::string& filter);
    void showEmptyList();
    void HD_OnFriendDetailsUpdate(ErrorCode code, const std::string& answer);

    TabType tabType;
    ScrollView* list = nullptr;
    Size cellSize;
    /// The "data" of the last good answer.
    Value players;
};

}  // namespace Tarlow
