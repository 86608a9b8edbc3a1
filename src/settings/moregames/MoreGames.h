#pragma once

#include "core/screen/Screen.h"

namespace engine {
class ScrollView;
}

namespace Tarlow {

/// The games that the configuration recommends, in two columns. Leaving it leads to a new main lobby.
class MoreGames : public GamePopup {
public:
    MoreGames();

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void fillGrid(Size cellSize);

    void onBackBtnClick(ZLayer::ZButton*);

    ScrollView* gamesScroll = nullptr;
};

}  // namespace Tarlow
