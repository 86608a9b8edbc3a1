/*
 * Fills one tab of the profile editor, either with statistics or with a grid of avatars or frames.
 * For a grid, the layout first supplies the scroll view, the marker and the cell measurements; the
 * cells are then created from the player's items, and the current one is marked. For statistics,
 * the layout creates the labels and the leaderboard figures are written into them afterwards. A
 * tap on a cell goes to the editor, which comes back through markCell.
 */
#include "settings/profile/ProfilePanel.h"

#include "cards/Card.h"
#include "core/data/PlayerRecord.h"
#include "core/screen/Controls.h"
#include "core/screen/DeckPicture.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "settings/profile/ProfileCell.h"
#include "settings/profile/ProfileEdit.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor profileScrollWidgetAssetList;

constexpr int kColumns = 4;
constexpr float kGridTopMargin = 10;
constexpr float kGridMargins = 50;
constexpr int kMarkerZOrder = 1;
// Stands for the player's social picture in the avatar grid, beside the ids taken from slugs.
constexpr int kSocialPictureId = 0;
constexpr float kDeckScale = 0.36f;
constexpr int kDisabledOpacity = 120;

constexpr TextStyle kTitle{.size = 36, .align = HAlign::Left, .outline = {kBlack, 1}};
constexpr TextStyle kFigure{.size = 36, .textColour = {255, 180, 0}, .align = HAlign::Left, .shrinks = true};
constexpr TextStyle kDeckName{.size = 36, .shrinks = true};
constexpr TextStyle kFinishes{.size = 40};
constexpr TextStyle kInventoryHint{.size = 29, .lineSpacing = -12};

const Value& playerValue(const char* key) { return game().playerVO->getVO()[key]; }

/// The title is shown by the element `name`, and the figure by `name` + "Count".
struct Statistic {
    std::string_view name;
    const char* title;
    std::string (*figure)(const PlayerDetailVO&);
};

// The first entry whose name begins the element's name is used, so no name here may be the
// beginning of another.
constexpr Statistic kStatistics[] = {
    {"totalWin", "Total Winnings", totalWinnings},
    {"classicWon", "Classic Mode Games Won", classicGamesWon},
    {"quickWon", "Quick Mode Games Won", quickGamesWon},
    {"winStreak", "Best Win Streak", bestWinStreak},
    {"bidsMet", "Bids Met", shareOfBidsMet},
};

int selectedDeck() { return playerValue(PlayerDetailVO::kInventorySelectedCard).asInt(); }

/// The id in each place of a grid. An item whose picture is not on the device leaves its place empty.
std::vector<std::optional<int>> gridPlaces(ProfileType type) {
    const bool isAvatar = type == PROFILE_TYPE_AVATAR;
    std::vector<std::optional<int>> places;
    // The social picture takes the first place, and only for avatars of a player logged in through
    // Facebook.
    if (isAvatar && game().isLoginFacebook()) places.emplace_back(kSocialPictureId);
    for (const Value& item :
         playerValue(isAvatar ? PlayerDetailVO::kAvatars : PlayerDetailVO::kProfileFrames).asVector()) {
        const std::string slug = item["slug"].asString();
        // The place is added empty first and filled only if the file exists, so the items after a
        // missing one keep their positions.
        places.emplace_back();
        if (files().exists(isAvatar ? game().getAvatarFilePath(slug) : game().getFrameFilePath(slug)))
            places.back() = ZLayer::ZLayouter::getIndexFromLayoutNameString(slug);
    }
    return places;
}

}  // namespace

ProfilePanel::ProfilePanel(ProfileType type, Size size) : GameWidget(profileScrollWidgetAssetList, size), type(type) {}

void ProfilePanel::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    if (type == PROFILE_TYPE_INFO) {
        LoadLayout("ProfilePanel/ProfileInfoPanel", "ProfileEdit");
        // The labels must have been created by the layout before the finishes can be written into
        // them.
        return updateLeaderboardStats();
    }
    LoadLayout("ProfilePanel");
    // The cells need the scroll view and cell size from the layout, and markCell needs the cells,
    // so the order of these steps matters.
    recreateTabs();
    const bool isAvatar = type == PROFILE_TYPE_AVATAR;
    markCell(playerValue(isAvatar ? PlayerDetailVO::kImage : PlayerDetailVO::kInventorySelectedFrame).asInt());
}

Node* ProfilePanel::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "Scroll_Base") || element.is("Rect", "Avatar_Base")) return add(nineSlice(element), element);
    if (type != PROFILE_TYPE_INFO) return buildGridPart(element);
    if (element.is("Rect", "card")) return add(scaled(deckPicture(selectedDeck()), kDeckScale), element);
    return element.type == "Label" ? buildStatisticsLabel(element) : nullptr;
}

Node* ProfilePanel::buildGridPart(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "scrollArea")) return listView = add(scrollView(element.size), element);
    // The marker shares the list with the cells, so a cell's position can be given to it directly,
    // and its higher z-order draws it above them. The layout must name "scrollArea" first.
    if (element.is("Rect", "selection"))
        return selectionMarker = addTo(listView, hidden(sprite("ProfileEdit/Selection.png")), element, kMarkerZOrder);
    if (element.is("Button2", "goToInventory")) return addInventoryButton(element);
    if (element.is("Label", "inventoryMsg")) {
        const char* hint = "You can get more items from by purchasing them from the inventory.";
        return add(label(hint, kInventoryHint.within(element.size)), element);
    }
    // This element is only a measurement: its size is the grid's step, and its x is the centre of
    // the first column.
    if (element.is("Rect", "cellSize")) {
        cellSize = element.size;
        firstColumnX = element.position.x;
    }
    return nullptr;
}

Node* ProfilePanel::buildStatisticsLabel(const ZLayer::LayoutData& element) {
    const auto text = [&](const std::string& key, const TextStyle& style) {
        return add(label(key, style.within(element.size)), element);
    };
    for (const auto& [name, title, figure] : kStatistics) {
        // The element "quickWon" gets the title, and "quickWonCount" gets the figure computed from
        // the player's record.
        if (element.name.starts_with(name))
            return element.name == name ? text(title, kTitle) : text(figure(*game().playerVO), kFigure);
    }
    if (element.name == "card") return text(game().getCardName(selectedDeck()), kDeckName);
    if (element.name == "leaderboardfinish") return text("Leaderboard Finish", kFinishes);
    const int place = getIndexFromLayoutNameString(element.name);
    // Places count from one and the array from zero, so "leaderboard_2" fills finishLabels[1]. The
    // range check keeps a number outside the array from being used as an index.
    if (element.isLike("Label", "leaderboard_") && place >= 1 && place <= std::ssize(finishLabels))
        return finishLabels[place - 1] = text("0", kFinishes);
    return nullptr;
}

Node* ProfilePanel::addInventoryButton(const ZLayer::LayoutData& element) {
    if (scenes().currentSceneId != SCENE_ID_LOGIN)
        return add(greenButton("Go to Inventory", &ProfilePanel::HD_goToInevntoryBtnClick, 27), element);
    // Over the login screen the button is shown without a handler.
    ZLayer::ZButton* button = add(greyButton("Go to Inventory", nullptr, 27), element);
    button->setEnabled(false);
    // Grey alone is the colour of an ordinary button here; faded, it reads as one that cannot be used yet.
    button->setOpacity(kDisabledOpacity);
    return button;
}

void ProfilePanel::recreateTabs() {
    const std::vector<std::optional<int>> places = gridPlaces(type);
    const int count = std::ssize(places);
    // The division rounds up, so nine places in four columns need (9 + 3) / 4 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    // An empty grid still gets the height of one row.
    listView->setInnerHeight(std::max(rows, 1) * cellSize.height + kGridMargins);
    const float top = listView->getInnerSize().height - kGridTopMargin;
    for (int i = 0; i < count; ++i) {
        const std::optional<int> place = places[i];
        // The index has already moved on, so the skipped place stays visible as a gap.
        if (!place) continue;
        const int row = i / kColumns;
        // Rows run downwards from the top. With cells 150 high and three rows, the inner height is
        // 500 and the top 490; place 5 is in row 1, column 1, so its centre is at y 265, one cell
        // width right of the first column.
        const Vec2 position{firstColumnX + i % kColumns * cellSize.width, top - (row + 0.5f) * cellSize.height};
        // The tag is the item's id, by which markCell finds the cell.
        addTo(listView, make<ProfileCell>(type, *place, cellSize), position)->setTag(*place);
    }
}

void ProfilePanel::markCell(int id) {
    // The statistics panel has no list, and an item without a picture has no cell. In both cases
    // the marker stays as it is.
    const Node* cell = listView ? listView->getChildByTag(id) : nullptr;
    // The marker is a child of the same list, so a search by tag may return it instead of a cell.
    if (!cell || cell == selectionMarker) return;
    selectionMarker->setPosition(cell->getPosition());
    selectionMarker->setVisible(true);
}

void ProfilePanel::updateLeaderboardStats() {
    const Value& finishes = playerValue(PlayerDetailVO::kLeaderboardPlacements);
    for (int i = 0; i < std::ssize(finishLabels); ++i) {
        // A label that the layout did not provide is null and is skipped.
        if (finishLabels[i]) finishLabels[i]->setText(std::to_string(finishes.at(i).asInt()));
    }
}

void ProfilePanel::HD_goToInevntoryBtnClick(ZLayer::ZButton*) {
    // Leaving goes through the editor, because it holds the unsaved choices.
    if (ProfileEdit* editor = ProfileEdit::findOpen()) editor->leaveForInventory();
}

}  // namespace Tarlow
