/*
 * Shows the current standings in a small panel that sits next to a button and shares its parent.
 * The board keeps its own points table and works out once which seat belongs in which row. Its
 * layout then calls back for each element, and the number in the element's name selects the row.
 * Opening and closing share no pointer: the board is found again by its node name, and it also
 * removes itself on a touch outside.
 */
#include "table/InGameScoreBoard.h"

#include "cards/common/SeatWidget.h"
#include "core/screen/Touches.h"
#include "engine/base/Strings.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor scoreBoardAssetList{.plistList = {"InGameScoreBoard/InGameScoreBoard.plist"}};

constexpr const char* kNodeName = "ingame";
constexpr Size kBoardSize{600, 148};
constexpr float kGapToButton = 10;
constexpr TextStyle kText{.size = 30};
constexpr TextStyle kName{.size = 30, .shrinks = true};

}  // namespace

InGameScoreBoard* InGameScoreBoard::openBeside(Node* button, const ValueMap& pointsTable, float drop) {
    auto* board = make<InGameScoreBoard>(pointsTable, kBoardSize);
    board->setName(kNodeName);
    // Half the button, the gap and half the board: beside a button 100 wide the board stands 50 +
    // 10 + 300 = 360 to the right.
    const float reach = button->getContentSize().width / 2 + kGapToButton + kBoardSize.width / 2;
    return addTo(button->getParent(), board, button->getPosition() + Vec2{reach, -drop});
}

void InGameScoreBoard::closeIn(Node* table) {
    if (Node* board = table->getChildByName(kNodeName)) board->removeFromParent();
}

// The seat order is worked out from the member, since the argument has been moved from by then. So
// `pointsTable` must stay declared before `rowSeats`.
InGameScoreBoard::InGameScoreBoard(ValueMap table, Size size)
    : GameWidget(scoreBoardAssetList, size), pointsTable(std::move(table)), rowSeats(seatsByPlace(pointsTable)) {
    listenForTouchOutside(this, [this] { removeFromParent(); });
}

void InGameScoreBoard::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("InGameScoreBoard");
}

Node* InGameScoreBoard::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    const int seat = rowSeats[getIndexFromLayoutNameString(element.name)];
    if (element.is("Rect", "Base_Border") || element.is("Rect", "Sub_Header")) return add(nineSlice(element), element);
    if (element.isLike("Rect", "base_")) return add(nineSlice("InGameScoreBoard/base.png", element.size), element);
    if (element.isLike("Label", "name_"))
        return add(playersWords(seatedName(seat), kName.within(element.size)), element);
    if (element.isLike("Label", "score_"))
        return add(label(scoreText(rankedPoints(pointsTable, seat)), kText), element);
    // The stored index counts from 0 and a negative one is raised to 0, so -1 and 0 both read
    // "Round 1" and 2 reads "Round 3".
    if (element.is("Label", "round"))
        return add(label(formatted("Round %d", std::max(pointsTable["roundIndex"].asInt(), 0) + 1), kText), element);
    return nullptr;
}

}  // namespace Tarlow
