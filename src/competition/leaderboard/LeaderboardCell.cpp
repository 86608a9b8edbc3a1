/*
 * Draws one row of the ranking from a map of the player's data, for the list and for the player's
 * own place alike. Everything is read while the layout loads, so showing other figures takes a new
 * cell.
 */
#include "competition/leaderboard/LeaderboardCell.h"

#include "competition/leaderboard/Places.h"
#include "framework/ZProfilePic.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor LeaderboardCellAssetList;

constexpr TextStyle kText{.size = 40, .shrinks = true};
constexpr TextStyle kScore{.size = 40, .align = HAlign::Left};
constexpr float kProfileScale = 0.85f;

}  // namespace

// The argument is empty after the move, so rank reads data, which must be declared before rank in
// the class.
LeaderboardCell::LeaderboardCell(bool isHighlighted, ValueMap row, Size size)
    : GameWidget(LeaderboardCellAssetList, size),
      data(std::move(row)),
      isHighlighted(isHighlighted),
      rank(data["rank"].asInt()) {}

void LeaderboardCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("Leaderboard/LeaderboardCell");
}

Node* LeaderboardCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "rowBase")) return addRowBase(element);
    if (element.is("Rect", "icon") && isPrizePlace(rank)) return add(medal(rank), element);
    if (element.is("Rect", "profile")) return addProfile(element);
    if (element.is("Label", "rank")) return addRank(element);
    if (element.is("Label", "name"))
        return add(playersWords(data["name"].asString(), kText.within(element.size)), element);
    if (element.is("Label", "coinsWon"))
        return add(label(game().getDigitInNumberFormat(data["score"].asInt()), kScore.within(element.size)), element);
    return nullptr;
}

// Sized to the whole widget and not to the element, so one layout serves both the list's rows and
// the wider row of the player.
Node* LeaderboardCell::addRowBase(const ZLayer::LayoutData& element) {
    const std::string frame = isHighlighted ? element.folder + "/Complete_Base.png" : element.frameName();
    return add(nineSlice(frame, GetWidgetSize()), GetWidgetSize().centre());
}

Node* LeaderboardCell::addProfile(const ZLayer::LayoutData& element) {
    auto* picture = make<ZLayer::ZProfilePic>(data["image"].asInt(), data["inventorySelectedFrame"].asInt(),
                                              element.size, data["facebookId"].asString());
    return add(scaled(picture, kProfileScale), element);
}

// The rank is written out only where no medal stands for it. Rank 0 leaves the place blank, and a
// negative one, such as the -1 of a player without a rank, shows a dash.
Node* LeaderboardCell::addRank(const ZLayer::LayoutData& element) {
    if (rank == 0 || isPrizePlace(rank)) return nullptr;
    return add(label(rank < 0 ? "-" : std::to_string(rank), kText.within(element.size)), element);
}

}  // namespace Tarlow
