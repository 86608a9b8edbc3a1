/*
 * Builds the score table shown when a round ends and fills it in. The constructor turns the points
 * table into a round index, an order of seats and the user's place, and nearly all later choices
 * rest on these. Loading the layout then sends its elements through CreateCustomLayoutObject,
 * which drops or moves what does not suit the number of rounds or the result. The score labels are
 * created empty and collected in two lists in layout order, so populateScore has to run after the
 * layout is loaded and relies on that order.
 */
#include "cards/common/ScoreTablePopup.h"

#include "cards/common/SeatWidget.h"
#include "core/screen/Pictures.h"
#include "engine/base/Strings.h"
#include "framework/ZProfilePic.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor roundOverAssetList{.plistList = {"RoundOver/RoundOver.plist"}};

/// What the layout is drawn for; the row after the last round's holds the totals.
constexpr int kMostRounds = 5;
constexpr float rowHeight = 60;
// The highlight moves by 56 a round, 4 less than its own height, so its neighbouring positions
// overlap slightly.
constexpr float kRowStep = rowHeight - 4;
constexpr float columnWidth = 230;
constexpr float totalsOffset = 15;
constexpr float kPlaqueTitleDrop = 15;
constexpr float kNameHeight = 38;

constexpr TextStyle kCell{.size = 30};
constexpr Colour kOwnName{253, 226, 134};
constexpr const char* kPlaceNames[] = {"1st", "2nd", "3rd", "4th"};
// Indexed by the user's place, 0 to 3, so there must be one entry for each seat.
constexpr const char* kPlaceSuffixes[] = {"_wins", "_wins_R2", "_wins_R3", "_loses"};

/// The sentence is translated with a "%d" in it, since Hindi has the number elsewhere.
std::string countdownText(int seconds) {
    std::string text = game().getLanguageString("Next round starts in %ds ...");
    // The number is put in after the translation is looked up, because the text with "%d" in it is
    // the key.
    game().getReplaceString(text, "%d", std::to_string(seconds));
    return text;
}

}  // namespace

// The fields are set in the order the header declares them, and that order matters: roundIndex and
// seatByPlace read pointsTable, and playerPlace searches seatByPlace through getIndex. A seat that
// is not found gives -1, which is raised to 0 so that playerPlace stays a valid index.
ScoreTablePopup::ScoreTablePopup(int popupId, int playerSeat, int totalRounds, ValueMap table, int nextRoundSeconds)
    : GamePopup(roundOverAssetList, popupId),
      playerSeat(playerSeat),
      totalRounds(totalRounds),
      pointsTable(std::move(table)),
      roundIndex(pointsTable.has("roundIndex") ? pointsTable["roundIndex"].asInt() : -1),
      seatByPlace(seatsByPlace(pointsTable)),
      playerPlace(std::max(getIndex(playerSeat), 0)),
      countdownSeconds(nextRoundSeconds) {
    init(false);
    // This runs once for each popup constructed, so building a second one for the same won game
    // would count the win again.
    if (hasWon()) game().setIntegerForKey("totalWinCounter", game().getIntegerForKey("totalWinCounter") + 1);
}

// The inverse of seatByPlace: with the order 2, 0, 3, 1, seat 3 is in column 2.
int ScoreTablePopup::getIndex(int seat) const {
    const auto found = std::ranges::find(seatByPlace, seat);
    return found == seatByPlace.end() ? -1 : static_cast<int>(found - seatByPlace.begin());
}

const char* ScoreTablePopup::placeSuffix() const { return kPlaceSuffixes[playerPlace]; }

// The labels must exist before populateScore writes to them, so the layout is loaded first.
void ScoreTablePopup::AssetsLoaded() {
    GamePopup::AssetsLoaded();
    LoadLayout("RoundOver");
    populateScore();
    if (isGameOver()) game().playSFX("sounds/game_won_sfx.mp3");
}

Node* ScoreTablePopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.type == "Rect") return buildPicture(element);
    if (element.type == "Label") return buildLabel(element);
    if (element.isLike("Profile", "avatar_")) {
        // The avatars are numbered from 1, unlike the "playerName_" labels, whose numbers are used
        // as places from 0.
        const int place = getIndexFromLayoutNameString(element.name) - 1;
        return columnPics[place] = add(seatedPicture(seatByPlace[place], element.size), element);
    }
    return nullptr;
}

// Returning null leaves an element out. Those that depend on the round or the result fall through
// to the end when their condition fails.
Node* ScoreTablePopup::buildPicture(ZLayer::LayoutData element) {
    if (element.name == "bg") {
        if (isGameOver()) addChild(confetti());
        return add(panel(shortened(element)), shortened(element));
    }
    if (element.name == "Inner_Layer" || element.name == "Selection") {
        // The column of the user's place is marked: third place, 2, moves the mark 460 to the
        // right.
        if (element.name == "Selection") element.position.x += columnWidth * playerPlace;
        return add(nineSlice(shortened(element)), shortened(element));
    }
    if (element.isLike("Rect", "Inner_Rows")) {
        const int row = getIndexFromLayoutNameString(element.name);
        // With 3 rounds, rows 4 and 5 are left out, while a row numbered above 5 is kept and moved
        // up as the totals row.
        if (row > totalRounds && row <= kMostRounds) return nullptr;
        return add(nineSlice("Common/Inner_Rows.png", element.size),
                   row > kMostRounds ? inTotalsRow(element) : element);
    }
    // The bar behind the round just played: for roundIndex 2 it lies 112 below the first row. When
    // the table names no round, there is no bar.
    if (element.name == "Green_Base" && roundIndex >= 0) {
        element.position.y -= roundIndex * kRowStep;
        return add(nineSlice("Common/Selection.png", {element.size.width, rowHeight}), element);
    }
    // Either the header or the ribbon is built, depending on hasWon, and buildTitle places its
    // text to match.
    if (element.name == "header" && !hasWon()) return add(sprite("Common/header.png"), element);
    if (element.name == "Ribbon" && hasWon()) return add(sprite("Common/Ribbon.png"), element);
    // A single round's table is short, and leaves room above the buttons.
    if (element.name == "spoils" && totalRounds == 1 && isGameOver()) return add(sprite(element), element);
    if (element.name == "Crown" && isGameOver()) return add(sprite(element), element);
    return nullptr;
}

Node* ScoreTablePopup::buildLabel(ZLayer::LayoutData element) {
    const int number = getIndexFromLayoutNameString(element.name);
    if (element.name == "title") return buildTitle(element);
    if (element.name == "time" && !isGameOver()) return buildCountdown(element);
    if (element.name == "rowTotal") return add(header("Total", 40), inTotalsRow(element));
    // This test must come before the one for "score_", which the longer name would match too,
    // putting the totals among the round scores.
    if (element.isLike("Label", "score_total_"))
        return totalCells.emplace_back(add(header("", 40), inTotalsRow(element)));
    // Cells are also kept for rounds that this game does not have. They stay blank, and the list
    // keeps four cells to a row, as populateScore expects.
    if (element.isLike("Label", "score_")) return scoreCells.emplace_back(add(label("", kCell), element));
    if (element.isLike("Label", "winner_")) return add(label(kPlaceNames[number - 1], kCell), element);
    if (element.isLike("Label", "rowHead_") && number <= totalRounds)
        return add(label(formatted("Round - %d", number), kCell), element);
    if (element.isLike("Label", "playerName_")) {
        const TextStyle style{.size = 30,
                              .colour = number == playerPlace ? kOwnName : kWhite,
                              .box = {element.size.width, kNameHeight},
                              .shrinks = true};
        return add(playersWords(seatedName(seatByPlace[number]), style), element);
    }
    return nullptr;
}

// Without a win the text sits on the header instead of the ribbon, 15 lower. A finished game shows
// "RESULT"; otherwise roundIndex 1 reads "Round 2".
Node* ScoreTablePopup::buildTitle(const ZLayer::LayoutData& element) {
    if (hasWon()) return add(header("You Won", 55), element);
    const std::string title = isGameOver() ? "RESULT" : formatted("Round %d", roundIndex + 1);
    return add(header(title, 55), element.position - Vec2{0, kPlaqueTitleDrop});
}

// The starting number is shown for a full second, then each tick takes one off before writing.
// From 5 the label reads 4 after one second and 0 after five, when the repeats run out. A start of
// 0 or less is written once and stays.
Node* ScoreTablePopup::buildCountdown(const ZLayer::LayoutData& element) {
    Label* countdown = add(label(countdownText(countdownSeconds), kCell), element);
    const auto tick = [this, countdown] { countdown->setText(countdownText(--countdownSeconds)); };
    if (countdownSeconds > 0) countdown->runAction(repeat(countdownSeconds, sequence(delay(1), call(tick))));
    return countdown;
}

// Elements are placed by their middle, so half of the lost height goes into the position. With 3
// rounds the height shrinks by 120 and the middle rises by 60, which leaves the top edge where it
// was.
ZLayer::LayoutData ScoreTablePopup::shortened(ZLayer::LayoutData element) const {
    const float missing = (kMostRounds - totalRounds) * rowHeight;
    element.size.height -= missing;
    element.position.y += missing / 2;
    return element;
}

// With 3 rounds the totals rise by 120 - 15 = 105. A game of five rounds keeps the drawn position,
// without the offset.
ZLayer::LayoutData ScoreTablePopup::inTotalsRow(ZLayer::LayoutData element) const {
    if (totalRounds != kMostRounds) element.position.y += (kMostRounds - totalRounds) * rowHeight - totalsOffset;
    return element;
}

// Totals are summed from the rows shown here, not taken from the ranking. Without "rounds" the
// cells stay blank, and rounds beyond the fifth are neither shown nor added.
void ScoreTablePopup::populateScore() {
    if (!pointsTable.has("rounds")) return;
    const int rowCount = std::min<int>(pointsTable["rounds"].asVector().size(), kMostRounds);
    for (int place = 0; place < kSeatCount; ++place) {
        float total = 0;
        for (int round = 0; round < rowCount; ++round) {
            // Scores are listed by seat and columns by place, so the seat is looked up first.
            const float score = pointsTable["rounds"].at(round)["scores"].at(seatByPlace[place]).asFloat();
            // Round 2 in column 1 is cell 2 * 4 + 1 = 9.
            scoreCells[round * kSeatCount + place]->setText(scoreText(score));
            total += score;
        }
        totalCells[place]->setText(scoreText(total));
    }
}

}  // namespace Tarlow
