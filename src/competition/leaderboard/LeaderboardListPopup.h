#pragma once

#include <array>

#include "core/screen/Screen.h"
#include "core/screen/Tabs.h"
#include "server/ServerTypes.h"

namespace engine {
class ListView;
}

namespace Tarlow {

/// The frame of the history and of the prizes: two tabs over a list, which is fetched anew at every tap of a tab. It
/// lies above the leaderboard, whose sheet it draws from.
class LeaderboardListPopup : public GamePopup {
protected:
    static constexpr Size kRowSize{1105, 126};
    static constexpr TextStyle kCaption{.size = 45, .shrinks = true};

    struct Look {
        struct Tab {
            const char* caption;
            const char* analyticsValue;
        };

        const char* layout;
        const char* analyticsName;
        const char* title;
        int titleSize;
        std::array<Tab, 2> tabs;
    };

    LeaderboardListPopup(int popupId, const Look& look);

    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    /// Asks for the rows of a tab. The list is empty, and the busy overlay is up.
    virtual void fetch(int tab, const ZServer::Callback& onResponse) = 0;
    virtual void updateListView(const ValueVector& entries) = 0;

    Tabs tabs;
    ListView* listView = nullptr;
    Sprite* scrollBase = nullptr;

private:
    void AssetsLoaded() override;
    void HD_OnTabSwitch(int tab);
    void HD_onExitBtnClick(ZLayer::ZButton*);
    void loadTab(int tab);
    void onResponse(ErrorCode code, const std::string& reply);

    const Look look;
};

}  // namespace Tarlow
