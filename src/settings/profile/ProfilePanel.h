#pragma once

#include <array>
#include <optional>

#include "core/screen/Screen.h"
#include "settings/profile/ProfileType.h"

namespace engine {
class ScrollView;
}

namespace Tarlow {

/// One tab of the profile editor: the player's statistics, or a grid of the avatars or frames that they own.
class ProfilePanel : public GameWidget {
public:
    ProfilePanel(ProfileType type, Size size);

    /// Moves the selection marker to the cell of that id, if there is one.
    void markCell(int id);
    void updateLeaderboardStats();

private:
    void WidgetAssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildGridPart(const ZLayer::LayoutData& element);
    Node* buildStatisticsLabel(const ZLayer::LayoutData& element);
    Node* addInventoryButton(const ZLayer::LayoutData& element);
    void recreateTabs();

    void HD_goToInevntoryBtnClick(ZLayer::ZButton*);

    ProfileType type;
    ScrollView* listView = nullptr;
    Sprite* selectionMarker = nullptr;
    std::array<Label*, 5> finishLabels{};
    Size cellSize;
    float firstColumnX = 0;
};

}  // namespace Tarlow
