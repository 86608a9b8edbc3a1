/*
 * Searches for players by id and lists what the server returns. Loading the layout creates the
 * controls and keeps pointers to those that change later. The search button sends the trimmed id,
 * and the reply switches between the message and the list. The same label serves first for the
 * instruction and later for the notice that nothing was found.
 */
#include "friends/hub/FindPlayers.h"

#include "core/screen/Controls.h"
#include "core/screen/Texts.h"
#include "friends/hub/FindCell.h"
#include "server/Reply.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor findPlayersAssetList{.plistList = {"FindPlayers/FindPlayers.plist"}};

constexpr const char* kInstruction = "Please enter Player ID to\nsearch for players.\n\nYour Player ID is %s";
constexpr const char* kNoResults = "\nNo Results Found\n\nMake sure the player ID is \nentered correctly\n";
constexpr float kNoResultsScale = 1.2f;

constexpr ScrollView::Bar kBar{{255, 151, 2}, 10, 20};
constexpr float kRoomForBar = 25;
// The list is drawn above its frame whatever their order in the layout.
constexpr int kListFrameZ = 1;
constexpr int kListZ = 2;

}  // namespace

FindPlayers::FindPlayers() : GamePopup(findPlayersAssetList, POPUP_ID_NONE) { init(false); }

void FindPlayers::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("FindPlayers");
}

Node* FindPlayers::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element, false), element);
    if (element.is("Label", "header")) return add(header("FIND PLAYERS", 55), element);
    if (element.is("Label", "playerMsg")) return addInstruction(element);
    if (element.is("TextField", "search")) return searchBox = add(editBox(element.size, "Search Friends", {}), element);
    if (element.is("Button2", "btn_back")) return add(spriteButton(element, &FindPlayers::HD_onCloseBtnClick), element);
    if (element.is("Button2", "findFriend"))
        return add(greenButton("Search", &FindPlayers::HD_onFindFriendBtnClick, 45), element);
    if (element.is("Rect", "Scroll_Base")) return listFrame = add(hidden(nineSlice(element)), element, kListFrameZ);
    if (element.is("Rect", "scrollPanel"))
        return resultList = add(hidden(scrollView(element.size, kBar)), element, kListZ);
    // This element is only a measure for the rows, so its size is kept and no node is made.
    if (element.is("Rect", "scrollCell")) cellSize = element.size;
    return nullptr;
}

Node* FindPlayers::addInstruction(const ZLayer::LayoutData& element) {
    const std::string text = filledText(kInstruction, {playerText(PlayerDetailVO::kPlayerId)});
    // The box is twice the element's size, which leaves room for the instruction's several lines.
    return messageLabel = add(label(text, {.size = 38, .box = element.size * 2}), element);
}

void FindPlayers::HD_onFindFriendBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    const std::string playerId = GameController::getTrimString(searchBox->getText());
    // Input of nothing but spaces is trimmed to an empty string and sends no request, though the
    // click is logged.
    if (!playerId.empty()) server().findFriendList(playerId, whileAlive(this, &FindPlayers::onFindFriendList));
}

// The error code is not used: the list alone decides what is shown, so an empty one brings up the
// message.
void FindPlayers::onFindFriendList(ErrorCode, const std::string& answer) {
    const ValueVector players = dataOf(answer).asVector();
    messageLabel->setVisible(players.empty());
    listFrame->setVisible(!players.empty());
    resultList->setVisible(!players.empty());
    if (!players.empty()) return showResults(players);

    messageLabel->setText(game().getLanguageString(kNoResults));
    messageLabel->setScale(kNoResultsScale);
}

void FindPlayers::showResults(const ValueVector& players) {
    // Rows of an earlier search would otherwise stay beneath the new ones.
    resultList->removeAllChildren();
    // The height must be set before the inner size is read, because rows are placed downwards from
    // its top. Three rows of 120 in an inner height of 360 get their centres at 300, 180 and 60.
    resultList->setInnerHeight(cellSize.height * static_cast<float>(players.size()));
    resultList->scrollToStart();

    const Size inner = resultList->getInnerSize();
    // Rows sit 25 left of the middle to keep clear of the scroll bar.
    Vec2 place{inner.width / 2 - kRoomForBar, inner.height - cellSize.height / 2};
    for (const Value& player : players) {
        addTo(resultList, make<FindCell>(cellSize, player.asMap()), place);
        place.y -= cellSize.height;
    }
}

}  // namespace Tarlow
