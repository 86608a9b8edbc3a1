/*
 * Shows the scores after a round and, once the game is over, a badge for the first three places
 * and a Home button. The game is reported while the popup opens, so the result does not depend on
 * Home being pressed; Home then dismisses the popup and has the table leave.
 */
#include "cards/offline/OfflineRoundOverPopup.h"

#include "cards/offline/OfflineGamePlay.h"
#include "engine/base/Strings.h"

namespace Tarlow {
namespace {

constexpr const char* kAnalyticsName = "OfflineRoundOverPopup";
constexpr int kNextRoundSeconds = 2;
constexpr int kPlacesWithBadge = 3;
constexpr float kBadgeScale = 0.5f;
constexpr float kLogoScale = 0.36f;

}  // namespace

OfflineRoundOverPopup::OfflineRoundOverPopup(int playerSeat, int totalRounds, ValueMap pointsTable,
                                             bool showCloseButton)
    : ScoreTablePopup(POPUP_ID_NONE, playerSeat, totalRounds, std::move(pointsTable), kNextRoundSeconds),
      showCloseButton(showCloseButton) {}

void OfflineRoundOverPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    ScoreTablePopup::AssetsLoaded();
    if (isGameOver()) reportGame();
    // Before the game is over Back does nothing here, as the table itself takes the popup away for
    // the next deal.
    listenForBackKey(this, [this] {
        if (isGameOver()) HD_homeBtnClick(nullptr);
    });
}

Node* OfflineRoundOverPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.isLike("Rect", "badge_")) return buildPlaceBadge(element);
    if (element.is("Rect", "logo") && hasWon()) return add(scaled(sprite("Common/logo.png"), kLogoScale), element);
    if (element.is("Button2", "btn_close") && showCloseButton)
        return add(spriteButton(element, &OfflineRoundOverPopup::HD_closeBtnClick), element);
    if (element.is("Button2", "btn_home") && isGameOver()) {
        // Home is centred across the visible width, whatever x the layout gives.
        element.position.x = visibleCentre().x;
        return add(yellowButton("Home", &OfflineRoundOverPopup::HD_homeBtnClick, 35), element);
    }
    return ScoreTablePopup::CreateCustomLayoutObject(element);
}

Node* OfflineRoundOverPopup::buildPlaceBadge(const ZLayer::LayoutData& element) {
    // playerPlace counts from 0 and the badges from 1: a player with place 1 gets badge_2 and no
    // other, and place 3, the fourth, gets none.
    const int rank = getIndexFromLayoutNameString(element.name);
    if (!isGameOver() || rank != playerPlace + 1 || rank > kPlacesWithBadge) return nullptr;
    return add(scaled(sprite(formatted("RoundOver/badge_%d.png", rank)), kBadgeScale), element);
}

void OfflineRoundOverPopup::reportGame() const {
    game().logEvent("mode_status", std::string("comp") + placeSuffix(), "mode_status");
    game().logEvent("mode_status", "comp_complete", "mode_status");
    OfflineGamePlay::sendStatsToServer(pointsTable, playerPlace + 1);
}

void OfflineRoundOverPopup::HD_homeBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    popups().dismissPopup(this);
    game().setIntegerForKey("GamePlayExitType", EXIT_TYPE_ENDED_COMPUTER);
    // If the table is no longer the current scene there is nothing to leave, though the exit type
    // is still stored.
    if (auto* table = currentSceneAs<OfflineGamePlay>()) table->leaveGame();
}

void OfflineRoundOverPopup::HD_closeBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

}  // namespace Tarlow
