#pragma once

#include "core/screen/Screen.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// Asks whether to quit the application or, in a game, to leave the table. It keeps room for the exit banner when its
/// opener could show one.
class ExitPopup : public GamePopup {
public:
    ExitPopup(bool inGame, std::string entryCoins, int gameMode);

    /// For the openers at a table: the exit banner takes the place of the table's.
    static void showExitBanner(int gameMode);

private:
    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    static ZLayer::LayoutData compacted(ZLayer::LayoutData element);
    Node* addLeaveWarning(const ZLayer::LayoutData& element);

    void HD_ResumeBtnClick(ZLayer::ZButton*);
    void HD_ExitBtnClick(ZLayer::ZButton*);
    void HD_ExitToLobbyBtnClick(ZLayer::ZButton*);
    void onBackKey();
    void logClick() const;

    bool inGame;
    std::string entryCoins;
    bool isAgainstComputer;
    /// The offline lobby has neither banners nor analytics.
    bool isInOfflineLobby = false;
    bool isCompact = false;
};

}  // namespace Tarlow
