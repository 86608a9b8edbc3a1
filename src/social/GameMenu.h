#pragma once

#include <optional>

#include "core/screen/Screen.h"

namespace Tarlow {

class OptionGameInfo;

/// The drawer that slides in over a table: the two sound switches, and a column of entries.
class GameMenu : public GamePopup {
public:
    GameMenu(int lobbyId, int gameMode);

private:
    using EntryHandler = void (GameMenu::*)(ZLayer::ZButton*);

    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    void buildInDrawer(const ZLayer::LayoutData& element);
    void addSwitch(const ZLayer::LayoutData& element, EntryHandler onClick, bool on);
    void addEntry(const ZLayer::LayoutData& element, const std::string& text, const std::string& icon,
                  EntryHandler onClick);

    void HD_onBgmBtnClick(ZLayer::ZButton* bgmButton);
    void HD_onSfxBtnClick(ZLayer::ZButton* sfxButton);
    void HD_onResumeBtnClick(ZLayer::ZButton* entry);
    void HD_onGameInfoBtnClick(ZLayer::ZButton* entry);
    void HD_onReportBtnClick(ZLayer::ZButton* entry);
    void HD_onExitBtnClick(ZLayer::ZButton* entry);
    /// Moves the highlight to the entry and hides what another entry has opened.
    void select(const ZLayer::ZButton* entry);
    void resumeGame();
    void close() { popups().dismissPopup(this); }

    int lobbyId;
    int gameMode;
    /// Of the next entry, in the drawer.
    std::optional<float> nextEntryY;
    Sprite* sideBase = nullptr;
    Sprite* highlight = nullptr;
    OptionGameInfo* gameInfo = nullptr;
    Node* supportForm = nullptr;
};

}  // namespace Tarlow
