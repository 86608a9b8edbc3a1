#pragma once

#include "core/screen/Screen.h"
#include "engine/ui/ScrollView.h"
#include "lobby/Stakes.h"

namespace Tarlow {

class LobbyIcon;

/// A screen on which the player picks a stake, on the layout "PWFLobby": the row of tiles, the title, the heads-up
/// display, the banner and the way back. The tabs and the back key are up to each.
class StakeLobby : public GameScene {
protected:
    static constexpr TextStyle kHeading{.size = 45, .shrinks = true};

    struct Look {
        ScrollView::Bar bar;
        /// Names the screen when its banner is reported.
        std::string bannerName;
    };

    StakeLobby(const ZLayer::AssetDescriptor& assets, int sceneId, int rounds, Look look);

    void AssetsLoaded() override;
    /// Builds "scrollRect", "iconRect", "hud", "title" and "btn_back".
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void onDismissPopup(int popupId, std::string data) override;
    /// The time spent away comes off the reward countdowns, which the store, the wheel and the ladder show here too.
    void onGameInterrupt(bool isBack) override;
    void onExit() override;

    /// While the player is led to the first tile, the others take no touches.
    virtual bool isGuided() const { return false; }
    /// Changes the title and the tiles' arena points, but not their counts of players.
    void setRounds(int newRounds);
    static void onBackBtnClick(ZLayer::ZButton*);

    int rounds;
    /// In the row's order.
    std::vector<LobbyIcon*> tiles;

private:
    Node* addRow(const ZLayer::LayoutData& element);
    void setIcons(Size tileSize);

    Look look;
    ScrollView* tileScrollView = nullptr;
    /// How far the row's first tile stands from the strip's left edge, which lies further left than the layout's.
    float rowIndent = 0;
    Label* roundsTitleLabel = nullptr;
};

}  // namespace Tarlow
