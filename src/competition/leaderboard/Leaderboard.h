#pragma once

#include <array>
#include <optional>

#include "competition/leaderboard/Places.h"
#include "core/screen/Screen.h"
#include "core/screen/Tabs.h"
#include "server/ServerTypes.h"

namespace engine {
class ListView;
}

namespace Tarlow {

class RewardPriceCell;

/// The daily and the weekly ranking by coins won, a page at a time, with the player's own row, the prizes and the time
/// until the board resets.
class Leaderboard : public GamePopup {
public:
    Leaderboard();

    /// Keeps the countdown true across a stay in the background.
    void onGameInterrupt(bool resumed);

private:
    void AssetsLoaded() override;
    void onExit() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* addLabel(const ZLayer::LayoutData& element);
    Node* addTab(const ZLayer::LayoutData& element);
    Node* addList(const ZLayer::LayoutData& element);
    Node* addGlow(const ZLayer::LayoutData& element);
    Node* addPriceCell(const ZLayer::LayoutData& element);

    void HD_OnTabSwitch(int tab);
    void HD_closeBtnClick(ZLayer::ZButton*);
    void HD_HistoryBtnClick(ZLayer::ZButton*);
    void HD_RewardBtnClick(ZLayer::ZButton*);
    void leaveForList(const std::string& analyticsValue);
    void listViewScrollviewListener();
    void onDismissPopup(int popupId, std::string data) override;

    void loadBoard(int tab);
    void fetchLeaderboard();
    void onLeaderboardResponse(ErrorCode code, const std::string& json);
    void updateScrollview(const ValueVector& rows);
    void renderUserInfo(int rank, int score);
    void updateRewardPrice();
    void startTimer(int seconds);
    void updateTimer();

    Tabs tabs;
    ListView* listView = nullptr;
    Node* userCell = nullptr;
    Vec2 userCellPosition;
    std::array<RewardPriceCell*, kPrizePlaces> priceCells{};
    Label* refreshTimeLabel = nullptr;

    int pageNumber = 0;
    int requestCount = 0;
    /// Stays set after a page that brought no rows, which ends the paging.
    bool isPageLoading = false;
    bool isPageAwaited = false;
    /// The list was cleared while a page was on its way: its first page is asked for when that one comes.
    bool reloadsAfterAnswer = false;
    int secondsLeft = -1;
    std::optional<double> interruptedAt;
};

}  // namespace Tarlow
