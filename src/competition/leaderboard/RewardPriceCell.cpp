/*
 * Shows the medal and the amount of one winning place, and lets the amount's text be replaced
 * later through the label that the layout built.
 */
#include "competition/leaderboard/RewardPriceCell.h"

#include "competition/leaderboard/Places.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor RewardPriceCellAssetList;

constexpr TextStyle kPrice{.size = 40, .colour = kGold, .shrinks = true};

}  // namespace

RewardPriceCell::RewardPriceCell(int rank, int price, Size size)
    : GameWidget(RewardPriceCellAssetList, size), rank(rank), price(price) {}

void RewardPriceCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("Leaderboard/RewardPriceCell");
}

Node* RewardPriceCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "rowBase")) return add(nineSlice(element), element);
    // The first place's medal is drawn at full size, the others at 0.75.
    if (element.is("Rect", "rank")) return add(medal(rank, rank == 1 ? 1 : kRowMedalScale), element);
    if (element.is("Label", "price"))
        return priceLabel = add(label(game().getDigitInNumberFormat(price), kPrice.within(element.size)), element);
    return nullptr;
}

// The text is shown as given: it is not put into the short number format, and `price` keeps its
// old value.
void RewardPriceCell::updatePrice(const std::string& text) {
    // The label is null until the layout has built it; a text that comes earlier is dropped, not
    // kept for later.
    if (priceLabel) priceLabel->setText(text);
}

}  // namespace Tarlow
