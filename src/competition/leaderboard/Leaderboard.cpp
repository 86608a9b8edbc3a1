/*
 * Shows a ranking that is fetched page by page and keeps a countdown to its reset. Opening the
 * popup, switching tabs and the end of the countdown all go through loadBoard, which clears the
 * list and asks for page 0. Scrolling to the end asks for the next page. Each good answer adds
 * rows, and may redraw the player's own row and restart the countdown. The selected tab decides
 * which board is fetched, which prizes are shown and how the time is written.
 */
#include "competition/leaderboard/Leaderboard.h"

#include "competition/leaderboard/LeaderboardCell.h"
#include "competition/leaderboard/LeaderboardHistory.h"
#include "competition/leaderboard/LeaderboardPrize.h"
#include "competition/leaderboard/RewardPriceCell.h"
#include "core/screen/Ads.h"
#include "core/screen/Controls.h"
#include "core/screen/Pictures.h"
#include "core/screen/Texts.h"
#include "lobby/MainLobby.h"
#include "server/Reply.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor ftueLeaderboardAssetList{.plistList = {kLeaderboardSheet}};

constexpr const char* kAnalyticsName = "Leaderboard_popup";
constexpr const char* kResetTimer = "reset";

// Together these cap a board at 5 pages of 20, or 100 rows, until it is loaded afresh.
constexpr int kPageSize = 20;
constexpr int kMostPages = 5;
// LeaderboardCell draws a negative rank as a dash.
constexpr int kUnranked = -1;
/// How near its end the list must come to rest to ask for more.
constexpr float kEndMargin = 10;
constexpr float kPagingPause = 0.5f;
constexpr float kGlowTurnTime = 45;
constexpr int kHour = 3600;

struct TimeUnit {
    const char* letter;
    const char* key;
};
/// The letters after the figures of the time left, each in the player's language.
constexpr TimeUnit kTimeUnits[] = {
    {"d", "DAYS_LETTER"}, {"h", "HOURS_LETTER"}, {"m", "MINUTES_LETTER"}, {"s", "SECONDS_LETTER"}};

constexpr Size kRowSize{1105, 110};
constexpr Size kOwnRowSize{1180, 110};
constexpr float kRowInset = 5;
constexpr float kTabScale = 0.85f;

constexpr TextStyle kCaption{.size = 45, .shrinks = true};
constexpr TextStyle kHeading{.size = 45, .colour = kGold, .shrinks = true};

struct FixedLabel {
    const char* name;
    const char* text;
    TextStyle style;
};
constexpr FixedLabel kFixedLabels[] = {
    {"rankLabel", "RANK", kHeading},  {"playerName", "PLAYERS NAME", kHeading}, {"coinsWon", "COINS WON", kHeading},
    {"history", "HISTORY", kCaption}, {"reward", "PRIZES", kCaption},           {"tab1", "Daily", kCaption},
    {"tab2", "Weekly", kCaption},
};

// Any board other than the daily one gets the weekly prizes.
const Value& configuredPrizes(LeaderboardType board) {
    return game().gameConfigVO->getVO()["leaderboard"][board == LEADERBOARD_TYPE_DAILY ? "daily" : "weekly"];
}

}  // namespace

Leaderboard::Leaderboard() : GamePopup(ftueLeaderboardAssetList, POPUP_ID_LEADERBOARD) { init(false); }

// The layout has to load before loadBoard runs, because loadBoard uses the list, the tabs and the
// place of the player's row that the layout sets up.
void Leaderboard::AssetsLoaded() {
    logPopupShown("Leaderboard");
    GamePopup::AssetsLoaded();
    LoadLayout("Leaderboard/Leaderboard");
    listenForBackKeyUnlessBusy(this, [this] { HD_closeBtnClick(nullptr); });
    loadBoard(0);
    showBanner(AD_TYPE_MENU_BANNER, "leaderboard_screen");
    if (auto* lobby = currentSceneAs<MainLobby>()) lobby->checkForNotificationsVisiblity();
}

void Leaderboard::onExit() {
    GamePopup::onExit();
    hideBanner(AD_TYPE_MENU_BANNER);
}

// Layout elements.

Node* Leaderboard::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    // Labels and tabs are sorted out by type first, so the checks below need not consider their
    // names.
    if (element.type == "Label") return addLabel(element);
    if (element.type == "Tab") return addTab(element);
    if (element.is("Rect", "bgTest")) return add(panel(element), element);
    if (element.is("Rect", "Inner_Layer")) return add(nineSlice(element), element);
    if (element.is("Rect", "Glow")) return addGlow(element);
    if (element.is("Rect", "scrollView")) return addList(element);
    if (element.isLike("Rect", "priceCell_")) return addPriceCell(element);
    if (element.is("Image", "header")) return add(sprite("Common/header.png"), element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &Leaderboard::HD_closeBtnClick)), element);
    if (element.is("Button2", "Leader_Board_History"))
        return add(zooming(spriteButton(element, &Leaderboard::HD_HistoryBtnClick)), element);
    if (element.is("Button2", "Prizes"))
        return add(zooming(spriteButton(element, &Leaderboard::HD_RewardBtnClick)), element);
    // Only the place is noted. The row itself is made by renderUserInfo, which replaces it
    // whenever the rank or score changes.
    if (element.is("Rect", "userCell")) userCellPosition = element.position;
    return nullptr;
}

Node* Leaderboard::addLabel(const ZLayer::LayoutData& element) {
    if (element.name == "leaderboard") return add(header("Leaderboard", 70), element);
    if (element.name == "rewardLabel") return add(header("Rewards", 55), element);
    // Starts empty, and updateTimer fills it once the server has sent a reset time.
    if (element.name == "refreshTime") return refreshTimeLabel = add(label("", kCaption.within(element.size)), element);
    for (const auto& [name, text, style] : kFixedLabels) {
        if (element.name == name) return add(label(text, style.within(element.size)), element);
    }
    return nullptr;
}

Node* Leaderboard::addTab(const ZLayer::LayoutData& element) {
    return add(scaled(tabs.makeButton(element, [this](int tab) { HD_OnTabSwitch(tab); }), kTabScale), element);
}

Node* Leaderboard::addList(const ZLayer::LayoutData& element) {
    // The namespace is spelled out because the member of the same name hides the function inside
    // this class.
    listView = add(Tarlow::listView(element.size, {kAmber, 8, 10}, kRowInset), element);
    listView->setOnScrollEnded([this] { listViewScrollviewListener(); });
    return listView;
}

Node* Leaderboard::addGlow(const ZLayer::LayoutData& element) {
    Sprite* glow = add(sizedSprite(element), element);
    // A full turn in 45 seconds, which is 8 degrees a second.
    glow->runAction(forever(rotateBy(kGlowTurnTime, 360)));
    return glow;
}

// Ranks start at 1 and both arrays at 0, so the rank is checked before it serves as an index. The
// cell starts with the daily price, and updateRewardPrice sets the selected board's.
Node* Leaderboard::addPriceCell(const ZLayer::LayoutData& element) {
    const int rank = getIndexFromLayoutNameString(element.name);
    if (!isPrizePlace(rank)) return nullptr;
    const int price = configuredPrizes(LEADERBOARD_TYPE_DAILY).at(rank - 1).asInt();
    return priceCells[rank - 1] = add(make<RewardPriceCell>(rank, price, element.size), element);
}

// Handlers.

void Leaderboard::HD_OnTabSwitch(int tab) {
    logLeaderboardEvent(tab == 0 ? "leaderboard_daily_tab" : "leaderboard_weekly_tab");
    loadBoard(tab);
}

void Leaderboard::HD_closeBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

void Leaderboard::HD_HistoryBtnClick(ZLayer::ZButton*) {
    leaveForList("leaderboard_history");
    openPopup<LeaderboardHistory>();
}

void Leaderboard::HD_RewardBtnClick(ZLayer::ZButton*) {
    leaveForList("leaderboard_prize_icon");
    openPopup<LeaderboardPrize>();
}

// The steps shared by the buttons that open another popup on top. The banner hidden here comes
// back in onDismissPopup when that popup closes.
void Leaderboard::leaveForList(const std::string& analyticsValue) {
    showLoader(true);
    logLeaderboardEvent(analyticsValue);
    logPopupClick(kAnalyticsName);
    hideBanner(AD_TYPE_MENU_BANNER);
}

void Leaderboard::onDismissPopup(int popupId, std::string) {
    if (popupId == POPUP_ID_LEADERBOARD_HISTORY || popupId == POPUP_ID_LEADERBOARD_PRIZE)
        showBanner(AD_TYPE_MENU_BANNER);
}

void Leaderboard::listViewScrollviewListener() {
    // With a greatest offset of 800, a list at rest at 795 has 5 left and asks for more, while one
    // at 790 has 10 left and does not.
    if (isPageLoading || listView->getMaxOffset() - listView->getOffset() >= kEndMargin) return;
    // Keeps further scrolls from asking again. It is lowered by updateScrollview, and only after
    // new rows have been added.
    isPageLoading = true;
    ++pageNumber;
    fetchLeaderboard();
}

// The board.

void Leaderboard::loadBoard(int tab) {
    // The tab must be selected first, since the request and the prices below both read the
    // selection.
    tabs.select(tab);
    logPopupClick(kAnalyticsName);
    pageNumber = requestCount = 0;
    listView->removeAllChildren();
    // The player's row shows a dash and a score of 0 until the answer brings the real figures.
    renderUserInfo(kUnranked, 0);
    // The service's answers share one slot, so a page still on its way would be taken for the new list's first.
    if (isPageAwaited) {
        // The counters are already back at 0, so the request made when the old answer arrives is
        // for the first page of whichever tab is selected by then.
        reloadsAfterAnswer = true;
    } else {
        fetchLeaderboard();
    }
    updateRewardPrice();
}

void Leaderboard::fetchLeaderboard() {
    // The first page counts too, so pages 0 to 4 can be fetched. Past that nothing is sent, and
    // isPageLoading, raised by the scroll, stays set and stops the paging.
    if (requestCount >= kMostPages) return;
    ++requestCount;
    isPageAwaited = true;
    showLoader(true);
    server().getLeaderboard(boardOfTab(tabs.selected()), pageNumber, kPageSize,
                            whileAlive(this, &Leaderboard::onLeaderboardResponse));
}

void Leaderboard::onLeaderboardResponse(ErrorCode code, const std::string& json) {
    isPageAwaited = false;
    showLoader(false);
    // The answer belongs to a list that has been cleared, so it is dropped whether it succeeded or
    // not. If the player taps Weekly while a daily page is on its way, that page is thrown away
    // here and the weekly one requested.
    if (std::exchange(reloadsAfterAnswer, false)) return fetchLeaderboard();
    if (code != ERROR_CODE_OK) return;
    const Value data = dataOf(json);
    updateScrollview(data["highScores"].asVector());
    // Without both figures the row drawn earlier stays as it is.
    if (const Value& own = data["userInfo"]; own.has("rank") && own.has("score")) {
        renderUserInfo(own["rank"].asInt(), own["score"].asInt());
    }
    if (data.has("nextResetTime")) startTimer(data["nextResetTime"].asInt());
}

void Leaderboard::updateScrollview(const ValueVector& rows) {
    if (rows.empty()) return;
    const bool hadRows = listView->rowCount() > 0;
    for (const Value& row : rows) listView->addRow(make<LeaderboardCell>(false, row.asMap(), kRowSize), kRowSize);
    // Keeps the view at the seam between old and new rows. For page 1 this is row 1 * 20 - 1 = 19,
    // the last of the first page when rows count from 0. It relies on the earlier pages having
    // been full.
    if (hadRows) listView->jumpToRow(pageNumber * kPageSize - 1);
    // During this half second a list that comes to rest near its end, for instance after the jump,
    // does not set off another request.
    runAfter(kPagingPause, [this] { isPageLoading = false; });
}

// Builds a row shaped like the server's, with the rank and score passed in and the rest taken from
// the player's details. A cell reads its data only while it is being built, so the old one is
// removed and a new one made.
void Leaderboard::renderUserInfo(int rank, int score) {
    using Player = PlayerDetailVO;
    ValueMap row{{"rank", rank}, {"score", score}};
    for (const char* key : {Player::kImage, Player::kFacebookId, Player::kInventorySelectedFrame, Player::kName}) {
        row[key] = game().playerVO->getVO()[key];
    }
    if (userCell) userCell->removeFromParent();
    userCell = add(make<LeaderboardCell>(true, std::move(row), kOwnRowSize), userCellPosition);
    userCell->setName("UserCell");
}

void Leaderboard::updateRewardPrice() {
    if (configuredPrizes(LEADERBOARD_TYPE_DAILY).isNull()) return;
    const Value& amounts = configuredPrizes(boardOfTab(tabs.selected()));
    for (int place = 0; place < kPrizePlaces; ++place) {
        // A place the layout has no cell for stays null and is skipped.
        if (priceCells[place]) priceCells[place]->updatePrice(std::to_string(amounts.at(place).asInt()));
    }
}

// The countdown.

void Leaderboard::startTimer(int seconds) {
    secondsLeft = seconds;
    if (seconds <= 0) return;
    // Draws the time at once, as the schedule would first do so a second later.
    updateTimer();
    schedule(kResetTimer, 1, [this] { updateTimer(); });
}

// Draws the current value and then lowers it. From 2 the calls draw 2, 1 and 0, and the next one
// finds -1, clears the label, stops the schedule and reloads the board. The reload's answer can
// start a new countdown.
void Leaderboard::updateTimer() {
    const int seconds = secondsLeft--;
    if (seconds < 0) {
        refreshTimeLabel->setText("");
        unschedule(kResetTimer);
        server().getProfile();
        return loadBoard(tabs.selected());
    }
    // On the weekly board 3600 seconds still use the weekly form, and 3599 switch to the one the
    // daily board uses.
    const bool countsDays = seconds >= kHour && boardOfTab(tabs.selected()) == LEADERBOARD_TYPE_WEEKLY;
    std::string time = countsDays ? game().getWeeklyDisplayTime(seconds, true) : game().getDisplayTime(seconds, true);
    for (const auto& [letter, key] : kTimeUnits) game().getReplaceString(time, letter, game().getLanguageString(key));
    refreshTimeLabel->setText(filledText("reset in %s", {time}));
}

void Leaderboard::onGameInterrupt(bool resumed) {
    const double now = game().currentTimeMillis();
    // Leaving stores the time, and returning takes it out again, so one absence cannot be
    // subtracted twice.
    const std::optional<double> leftAt = std::exchange(interruptedAt, resumed ? std::nullopt : std::optional(now));
    if (!resumed || !leftAt || !refreshTimeLabel) return;
    // The clock is in milliseconds and part seconds are dropped: away from 10000 to 75500 takes
    // off 65. If that carries the countdown below 0, updateTimer reloads the board straight away.
    secondsLeft -= static_cast<int>((now - *leftAt) / 1000);
    updateTimer();
}

}  // namespace Tarlow
