/*
 * Fills the two-tab popup that its base class runs. When a tab is loaded the base empties the list
 * and calls fetch, then hands the boards of a good reply to updateListView, so the rows are only
 * ever appended here.
 */
#include "competition/leaderboard/LeaderboardHistory.h"

#include "competition/leaderboard/LeaderboardCell.h"
#include "competition/leaderboard/LeaderboardHistoryDateCell.h"
#include "competition/leaderboard/Places.h"
#include "engine/ui/ListView.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

constexpr Size kDateSize{1105, 90};
/// The latest boards; older ones are never asked for.
constexpr int kFirstPage = 0;

}  // namespace

LeaderboardHistory::LeaderboardHistory()
    : LeaderboardListPopup(
          POPUP_ID_LEADERBOARD_HISTORY,
          {.layout = "Leaderboard/LeaderboardHistory",
           .analyticsName = "LeaderboardHistory_popup",
           .title = "Leaderboard History",
           .titleSize = 50,
           .tabs = {{{"Daily", "leaderboard_history_daily_tab"}, {"Weekly", "leaderboard_history_weekly_tab"}}}}) {}

void LeaderboardHistory::fetch(int tab, const ZServer::Callback& onResponse) {
    // Tab 0 asks for the daily boards, tab 1 for the weekly ones.
    server().getLeaderboardHistory(boardOfTab(tab), kFirstPage, onResponse);
}

void LeaderboardHistory::updateListView(const ValueVector& boards) {
    for (const Value& board : boards) {
        // A board without a date gets no heading, but its rows are still added, straight below
        // those of the board before.
        if (const Value& date = board["leaderboardDate"]; !date.isNull()) {
            listView->addRow(make<LeaderboardHistoryDateCell>(date.asString(), kDateSize), kDateSize);
        }
        for (const Value& row : board["leaderboard"].asVector()) {
            // The false means that no row is highlighted as the player's own.
            listView->addRow(make<LeaderboardCell>(false, row.asMap(), kRowSize), kRowSize);
        }
    }
}

}  // namespace Tarlow
