/*
 * Draws one prize as a row and lets the player claim it while it is unclaimed. isClaimed decides
 * which elements are built: the button, or the cash picture with the amount. A claim sends the
 * prize's id to the server; a good reply opens the overlay that celebrates the prize and then
 * dismisses the whole list, so the row itself is never switched to its claimed state.
 */
#include "competition/leaderboard/LeaderboardPrizeCell.h"

#include "competition/leaderboard/LeaderboardPrizeClaimedOverlay.h"
#include "competition/leaderboard/Places.h"
#include "core/screen/Pictures.h"
#include "core/screen/Texts.h"
#include "framework/ZSerialisationUtil.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor LeaderboardPrizeCellAssetList;

constexpr TextStyle kDescription{.size = 40, .shrinks = true};
constexpr TextStyle kAmount{.size = 55, .align = HAlign::Left};

}  // namespace

LeaderboardPrizeCell::LeaderboardPrizeCell(bool claimed, ValueMap prize, Size size)
    : GameWidget(LeaderboardPrizeCellAssetList, size), prize(std::move(prize)), isClaimed(claimed) {}

void LeaderboardPrizeCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("Leaderboard/LeaderboardPrizeCell");
}

Node* LeaderboardPrizeCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "rank")) return add(medal(prize["rank"].asInt()), element);
    if (element.is("Label", "msg")) return add(label(description(), kDescription.within(element.size)), element);
    // Elements that belong to the other state fall through to the null at the end.
    if (element.is("Button2", "claim") && !isClaimed)
        return add(greenButton("Claim", &LeaderboardPrizeCell::HD_onClaimBtnClick, 50), element);
    if (element.is("Rect", "cash") && isClaimed) return add(sizedSprite(element), element);
    // An entry of the list has its amount under "cash"; the claim's reply, read by the overlay,
    // has it under "prize".
    if (element.is("Label", "coins") && isClaimed)
        return add(label(game().getDigitInNumberFormat(prize["cash"].asInt()), kAmount.within(element.size)), element);
    return nullptr;
}

// Joins the parts from left to right: a daily board and rank 2 give "Daily ", then "2nd ", then
// "Position - " and the date, when the texts translate to themselves. A board of another type adds
// no word.
std::string LeaderboardPrizeCell::description() const {
    const int board = prize["leaderboardType"].asInt();
    const int rank = prize["rank"].asInt();
    std::string text;
    const auto addWord = [&text](const std::string& key) { text += game().getLanguageString(key) + " "; };
    if (board == LEADERBOARD_TYPE_DAILY) addWord("Daily");
    if (board == LEADERBOARD_TYPE_WEEKLY) addWord("Weekly");
    // Without this check a rank outside 1 to 5 would look up an empty key and add a stray space.
    if (isPrizePlace(rank)) addWord(ordinal(rank));
    return text + filledText("Position - %s", {wordByWord(prize["leaderboardDate"].asString())});
}

void LeaderboardPrizeCell::HD_onClaimBtnClick(ZLayer::ZButton*) {
    logPopupClick("LeaderboardPrize_popup");
    logLeaderboardEvent("leaderboard_prize_claim");
    server().claimLeaderboardPrize(prize["_id"].asString(), onLeaderboardPrizeClaimResponse);
}

void LeaderboardPrizeCell::onLeaderboardPrizeClaimResponse(ErrorCode code, const std::string& reply) {
    const ValueMap answer = ZLayer::ZSerialisationUtil::getValueMapFromString(reply);
    // On an error or a reply without "data" nothing changes: the list stays open and the row keeps
    // its button.
    if (code != ERROR_CODE_OK || !answer.has("data")) return;
    openPopup<LeaderboardPrizeClaimedOverlay>(answer["data"].asMap());
    // Dismissed by its id, since a static function has no popup at hand.
    popups().dismissThis(POPUP_ID_LEADERBOARD_PRIZE);
}

}  // namespace Tarlow
