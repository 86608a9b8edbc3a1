/*
 * Shows one line of text, the date above a board's winners, as a row of a list. The text is set at
 * construction and drawn when the layout's "date" label is built.
 */
#include "competition/leaderboard/LeaderboardHistoryDateCell.h"

#include "core/screen/Texts.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor LeaderboardHistoryDateCellAssetList;

}  // namespace

// Inside the initialisers `date` is the parameter, which is moved into the member of the same
// name.
LeaderboardHistoryDateCell::LeaderboardHistoryDateCell(std::string date, Size size)
    : GameWidget(LeaderboardHistoryDateCellAssetList, size), date(std::move(date)) {}

void LeaderboardHistoryDateCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("Leaderboard/LeaderboardHistoryDateCell");
}

Node* LeaderboardHistoryDateCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Label", "date")) return add(label(wordByWord(date), {.size = 55, .box = element.size}), element);
    return nullptr;
}

}  // namespace Tarlow
