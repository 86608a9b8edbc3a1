/*
 * Lists the player's prizes, won or claimed by tab, and shows a picture and a message in their
 * place when there are none. The base class calls fetch with the list already emptied, and
 * updateListView with the entries of a good reply. fetch puts up the picture at once, and
 * updateListView swaps it for the list if there is at least one prize.
 */
#include "competition/leaderboard/LeaderboardPrize.h"

#include "competition/leaderboard/LeaderboardPrizeCell.h"
#include "engine/ui/ListView.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

constexpr int kClaimedTab = 1;

constexpr const char* kNothingWon =
    "You have not won any prizes yet\n\nYour prizes will appear if you finish in the top five of the Leaderboard.";
constexpr const char* kNothingClaimed = "You have not claimed any prizes yet.";

}  // namespace

LeaderboardPrize::LeaderboardPrize()
    : LeaderboardListPopup(POPUP_ID_LEADERBOARD_PRIZE,
                           {.layout = "Leaderboard/LeaderboardPrize",
                            .analyticsName = "LeaderboardPrize_popup",
                            .title = "Leaderboard Prize",
                            .titleSize = 55,
                            .tabs = {{{"Prizes Won", "leaderboard_prize_won_tab"},
                                      {"Prizes Claimed", "leaderboard_prize_claimed_tab"}}}}) {}

// Its own elements are tried first; the rest, the list and the tabs among them, are left to the
// base class.
Node* LeaderboardPrize::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "noPrizes")) return emptyPicture = add(sprite(element), element);
    // Built without a text, since that depends on the tab; fetch sets it through setMessage.
    if (element.is("Label", "msg")) return messageLabel = add(label("", kCaption.within(element.size)), element);
    return LeaderboardListPopup::CreateCustomLayoutObject(element);
}

void LeaderboardPrize::setMessage() {
    messageLabel->setText(game().getLanguageString(tabs.selected() == kClaimedTab ? kNothingClaimed : kNothingWon));
}

// The list and its base are visible exactly when the picture is not. The message is left alone:
// updateListView decides on it.
void LeaderboardPrize::showList(bool visible) {
    listView->setVisible(visible);
    scrollBase->setVisible(visible);
    emptyPicture->setVisible(!visible);
}

void LeaderboardPrize::fetch(int tab, const ZServer::Callback& onResponse) {
    showList(false);
    setMessage();
    // Tab 1 passes true and gets the claimed prizes, tab 0 passes false.
    server().getLeaderboardPrizes(tab == kClaimedTab, onResponse);
}

void LeaderboardPrize::updateListView(const ValueVector& prizes) {
    // An empty array keeps the message and the picture up, and the loop below adds nothing.
    messageLabel->setVisible(prizes.empty());
    showList(!prizes.empty());
    for (const Value& prize : prizes) {
        listView->addRow(make<LeaderboardPrizeCell>(tabs.selected() == kClaimedTab, prize.asMap(), kRowSize), kRowSize);
    }
}

}  // namespace Tarlow
