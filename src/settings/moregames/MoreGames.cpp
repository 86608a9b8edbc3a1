/*
 * Shows the configured list of games as cells in a scrolling grid. The layout drives the building:
 * one element creates the scroll view, and another only supplies the cell size and triggers the
 * filling. Both the close button and the back key take the same way out.
 */
#include "settings/moregames/MoreGames.h"

#include "core/screen/Grid.h"
#include "lobby/MainLobby.h"
#include "settings/moregames/MoreCell.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor moreGamesAssetList{.plistList = {"MoreGames/MoreGames.plist"}};

constexpr ScrollView::Bar kBar{{255, 151, 2}, 8, 10};
constexpr int kColumns = 2;
constexpr float kLeftMargin = 35;

}  // namespace

MoreGames::MoreGames() : GamePopup(moreGamesAssetList, POPUP_ID_MORE_GAMES) { init(false); }

void MoreGames::AssetsLoaded() {
    logPopupShown("MoreGames");
    GamePopup::AssetsLoaded();
    LoadLayout("MoreGames");
    listenForBackKey(this, [this] { onBackBtnClick(nullptr); });
}

Node* MoreGames::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Label", "title")) return add(header("MORE GAMES", 55), element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &MoreGames::onBackBtnClick)), element);
    if (element.is("Rect", "scrollRect")) return gamesScroll = add(scrollView(element.size, kBar), element);
    // The layout must name "scrollRect" before "gameBase", because filling needs the scroll view.
    // No node is made for "gameBase" itself.
    if (element.is("Rect", "gameBase")) fillGrid(element.size);
    return nullptr;
}

void MoreGames::fillGrid(Size cellSize) {
    const ValueVector& games = game().globalConfigVO->section("more_games")["list"].asVector();
    // One centre is computed for each game, in list order, so the index i pairs a game with its
    // place.
    const auto centres = layOutGrid(gamesScroll, std::ssize(games), kColumns, cellSize, kLeftMargin);
    for (std::size_t i = 0; i < games.size(); ++i)
        addTo(gamesScroll, make<MoreCell>(cellSize, games[i].asMap()), centres[i]);
}

void MoreGames::onBackBtnClick(ZLayer::ZButton*) { goTo<MainLobby>(false); }

}  // namespace Tarlow
