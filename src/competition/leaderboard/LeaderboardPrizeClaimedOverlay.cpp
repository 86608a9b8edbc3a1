/*
 * Shows a prize that was just claimed and brings the player's cash in memory up to date on
 * Collect. The constructor takes the prize from the reply and the cash from the player as it
 * stands then. Both ways of crediting use the same total, oldCash + prize, so their order and
 * number do not matter. Collect starts the flight of the cash, and two timers then raise the
 * counter and close the popup.
 */
#include "competition/leaderboard/LeaderboardPrizeClaimedOverlay.h"

#include "competition/leaderboard/Places.h"
#include "core/screen/Coins.h"
#include "core/screen/Pictures.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor LeaderboardPrizeClaimedOverlayWidgetAssetList{
    .plistList = {"RoundOver/RoundOver.plist", kLeaderboardSheet}};

constexpr const char* kAnalyticsName = "leaderboard_reward_claim_popup";
constexpr TextStyle kText{.size = 45, .shrinks = true};

/// From the amount up to the picture of the cash.
constexpr Vec2 kTakeOffShift{0, 100};
constexpr float kCountDelay = 1.05f;
constexpr float kCloseDelay = 3.2f;

}  // namespace

// Any type other than daily is treated as weekly, in the texts and in the analytics.
LeaderboardPrizeClaimedOverlay::LeaderboardPrizeClaimedOverlay(const ValueMap& prizeData)
    : GamePopup(LeaderboardPrizeClaimedOverlayWidgetAssetList, POPUP_ID_LEADERBOARD_PRIZE_CLAIMED),
      rank(prizeData["rank"].asInt()),
      prize(prizeData["prize"].asInt()),
      isDaily(prizeData["type"].asInt() == LEADERBOARD_TYPE_DAILY),
      oldCash(playerNumber(PlayerDetailVO::kCash)) {
    init(false);
}

void LeaderboardPrizeClaimedOverlay::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("Leaderboard/LeaderboardPriceClaimed");
    // The back key is given no action; the way out that is built here is Collect.
    listenForBackKey(this, nullptr);
    addChild(confetti());
}

Node* LeaderboardPrizeClaimedOverlay::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.type == "Label") return addLabel(element);
    // Rank 3 gives badge_3.png; a rank outside 1 to 5, such as 7, falls back to badge_1.png.
    if (element.is("Rect", "rank"))
        return add(sprite("RoundOver/badge_" + std::to_string(isPrizePlace(rank) ? rank : 1) + ".png"), element);
    if (element.is("Rect", "iapCash")) return add(nineSlice(element.folder + "/coinBase.png", element.size), element);
    if (element.is("Rect", "Rays") || element.is("Rect", "cash")) return add(sizedSprite(element), element);
    if (element.is("Button2", "collect"))
        return add(greenButton("Collect", &LeaderboardPrizeClaimedOverlay::HD_onCollectBtnClick, 50), element);
    return nullptr;
}

Node* LeaderboardPrizeClaimedOverlay::addLabel(const ZLayer::LayoutData& element) {
    const TextStyle text = kText.within(element.size);
    if (element.name == "title") return add(header("Congratulations!", 55), element);
    if (element.name == "leaderboardType")
        return add(header(isDaily ? "Daily Leaderboard" : "Weekly Leaderboard", 60), element);
    if (element.name == "msg") return add(label("Here is your reward for the Leaderboard.", text), element);
    // The prize is written out in full, while the counter below uses the short format: 12000 reads
    // 12000 here and 12K there.
    if (element.name == "cash") return prizeLabel = add(label(std::to_string(prize), text), element);
    // Starts at the cash before the prize, so that the counter has something to count up from.
    if (element.name == "hudCash")
        return cashCounter = add(label(game().getDigitInNumberFormat(oldCash), {.size = 50}), element);
    return nullptr;
}

void LeaderboardPrizeClaimedOverlay::HD_onCollectBtnClick(ZLayer::ZButton* button) {
    logLeaderboardEvent("leaderboard_reward_claim");
    logPopupClick(kAnalyticsName);
    // The rank completes the source: second place on a daily board logs
    // "cash_leaderboard_daily_2".
    const std::string source = isDaily ? "cash_leaderboard_daily_" : "cash_leaderboard_weekly_";
    game().logEvent("earn_virtual_currency", source + std::to_string(rank), "earn");

    // A second tap would log the reward again and start another flight and another pair of timers.
    button->setEnabled(false);
    // The false stands for cash rather than coins. The flight starts 100 above the amount's label.
    game().playCoinAnimation(false, prizeLabel->getPosition() + kTakeOffShift, oldCash + prize);
    runAfter(kCountDelay, [this] { countUp(cashCounter, oldCash, oldCash + prize); });
    runAfter(kCloseDelay, [this] { popups().dismissPopup(this); });
}

// Writes a total instead of adding to the balance: with 500 before and a prize of 200 it sets 700,
// also when Collect has already made it 700.
void LeaderboardPrizeClaimedOverlay::collectPrizeIfNoInternetHomePressed() {
    game().playerVO->setValueFor(PlayerDetailVO::kCash, oldCash + prize);
}

}  // namespace Tarlow
