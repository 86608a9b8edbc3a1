/*
 * Shows the exit dialog in one of two forms: a question before the application quits, or a warning
 * before a table is left. AssetsLoaded must settle the two layout flags before it loads the
 * layout, because the elements then pass through CreateCustomLayoutObject, which reads them to
 * choose and place the parts. At a table the opener calls showExitBanner first to swap the
 * banners; the way the dialog is closed then decides whether the table's banner comes back.
 */
#include "social/ExitPopup.h"

#include "cards/offline/OfflineGamePlay.h"
#include "core/screen/Ads.h"
#include "engine/Runtime.h"
#include "table/GameplayScene.h"

namespace Tarlow {
namespace {

using namespace ZNative;

const ZLayer::AssetDescriptor ftueExitPopupAssetList;

constexpr const char* kAnalyticsName = "ExitPopup";
constexpr float kBannerHeight = 450;
/// Without the banner the message also leaves the bottom of its well for the middle.
constexpr float kMessageLift = 120;
// Used by halves: without a coin stack the warning moves 60 to the right.
constexpr float kCoinStackRoom = 120;

constexpr TextStyle kQuestion{.size = 60, .lineSpacing = -10};
constexpr TextStyle kWarning{.size = 50, .shrinks = true, .lineSpacing = -10};

const char* exitBannerName(int gameMode) {
    switch (gameMode) {
        case GAME_MODE_QUICK: return "exitscreen_quick";
        case GAME_MODE_CLASSIC: return "exitscreen_classic";
        case GAME_MODE_FRIENDS: return "exitscreen_pwf";
        case GAME_MODE_COMPUTER: return "exitscreen_comp";
        default: return "";
    }
}

/// A banner loaded before the player went offline must not show at a table begun in the offline lobby.
bool isAdFreeTable() {
    // Outside an offline table the cast gives null, so the answer is false there.
    const auto* table = currentSceneAs<OfflineGamePlay>();
    return table && !table->showsAds();
}

// Hides the exit banner in whatever scene is current, but brings the table's back only where a
// table can show one. In a lobby nothing but the hiding happens.
void restoreBanners() {
    hideBanner(AD_TYPE_EXIT_BANNER);
    const int scene = scenes().currentSceneId;
    if (scene == SCENE_ID_GAMEPLAY || (scene == SCENE_ID_OFFLINE_GAMEPLAY && !isAdFreeTable()))
        showBanner(AD_TYPE_TABLE_BANNER);
}

}  // namespace

ExitPopup::ExitPopup(bool inGame, std::string entryCoins, int gameMode)
    : GamePopup(ftueExitPopupAssetList, POPUP_ID_EXIT),
      inGame(inGame),
      entryCoins(std::move(entryCoins)),
      isAgainstComputer(gameMode == GAME_MODE_COMPUTER) {
    init(false);
}

void ExitPopup::showExitBanner(int gameMode) {
    // An ad-free table keeps its banners as they are, and AssetsLoaded leaves no room for one
    // there.
    if (isAdFreeTable()) return;
    // The old banner goes before the new one is asked for, so the two are not requested together.
    hideBanner(AD_TYPE_TABLE_BANNER);
    showBanner(AD_TYPE_EXIT_BANNER, exitBannerName(gameMode));
}

void ExitPopup::AssetsLoaded() {
    isInOfflineLobby = scenes().currentSceneId == SCENE_ID_OFFLINE_LOBBY;
    // The room for the banner is kept only if all three tests fail. This has to be known before
    // LoadLayout, since compacted() works on the elements as they are built.
    isCompact = isInOfflineLobby || isAdFreeTable() || !native().isAdsLoaded(AD_NETWORK_ADMOB, AD_TYPE_EXIT_BANNER);
    if (!isInOfflineLobby) logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("ExitPopup");
    listenForBackKey(this, [this] { onBackKey(); });
}

Node* ExitPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    // Moved before the element is matched, so that the branches below place their parts without
    // knowing about the banner.
    if (isCompact) element = compacted(std::move(element));
    if (element.is("Rect", "bgTest")) return add(panel(element), element);
    if (element.is("Rect", "Inner_Layer")) return add(nineSlice(element), element);
    if (element.is("Rect", "header")) return add(sprite("Common/header.png"), element);
    if (element.is("Label", "title")) return add(header(inGame ? "EXIT TO LOBBY" : "EXIT GAME", 55), element);
    // The layout is matched against both forms: "msg" and "exit" belong to quitting, "msgToLobby"
    // and "exitToLobby" to leaving a table. Those of the form not in use run through to the
    // nullptr at the end.
    if (element.is("Label", "msg") && !inGame)
        return add(label("Do you want to exit the game?", kQuestion.within({element.size.width, 0})), element);
    if (element.is("Label", "msgToLobby") && inGame) return addLeaveWarning(element);
    if (element.is("Rect", "coinStack3") && inGame && !isAgainstComputer)
        return add(sprite("Common/coinStack3.png"), element);
    if (element.is("Button2", "Resume")) return add(greenButton("Resume", &ExitPopup::HD_ResumeBtnClick, 40), element);
    if (element.is("Button2", "exit") && !inGame)
        return add(redButton("Exit", &ExitPopup::HD_ExitBtnClick, 40), element);
    if (element.is("Button2", "exitToLobby") && inGame)
        return add(redButton("Exit", &ExitPopup::HD_ExitToLobbyBtnClick, 40), element);
    return nullptr;
}

/// Closes the banner's gap from both sides.
ZLayer::LayoutData ExitPopup::compacted(ZLayer::LayoutData element) {
    // The panels shrink about their centre: one 1000 high becomes 550, so its top comes down by
    // 225 and its bottom goes up by 225. The header and title follow the top.
    if (element.name == "bgTest" || element.name == "Inner_Layer") {
        element.size.height -= kBannerHeight;
    } else if (element.name == "header" || element.name == "title") {
        element.position.y -= kBannerHeight / 2;
    } else {
        // Buttons follow the bottom edge up by 225. The messages and the coin stack rise by 225 +
        // 120 = 345.
        element.position.y += kBannerHeight / 2 + (element.type == "Button2" ? 0 : kMessageLift);
    }
    return element;
}

Node* ExitPopup::addLeaveWarning(const ZLayer::LayoutData& element) {
    // The text may take 30 more in height than its element before it has to shrink.
    TextStyle style = kWarning.within(element.size + Size{0, 30});
    if (isAgainstComputer)
        return add(label("If you quit, you will lose this game.", style),
                   element.position + Vec2{kCoinStackRoom / 2, 0});
    style.align = HAlign::Right;
    // Only the fixed part is looked up in the language table. The fee is joined on afterwards, so
    // the key stays the same for any amount.
    return add(label(game().getLanguageString("If you quit, you will lose this game and ") + entryCoins, style),
               element);
}

void ExitPopup::HD_ResumeBtnClick(ZLayer::ZButton*) {
    if (!isInOfflineLobby) restoreBanners();
    logClick();
    popups().dismissPopup(this);
}

void ExitPopup::HD_ExitBtnClick(ZLayer::ZButton*) {
    // Logged ahead of quit(), while the application is still running.
    logClick();
    quit();
}

void ExitPopup::HD_ExitToLobbyBtnClick(ZLayer::ZButton*) {
    // The table's banner is not restored, because the table is being left.
    hideBanner(AD_TYPE_EXIT_BANNER);
    if (auto* onlineTable = currentSceneAs<GameplayScene>()) {
        onlineTable->leaveGameByEmit();
    } else if (auto* table = currentSceneAs<OfflineGamePlay>()) {
        game().logEvent("mode_status", "comp_exit", "mode_status");
        // Stored before leaveGame(), so that the reason is already in place when the leaving
        // starts.
        game().setIntegerForKey("GamePlayExitType", EXIT_TYPE_LEFT_COMPUTER);
        table->leaveGame();
    }
    logClick();
    popups().dismissPopup(this);
}

void ExitPopup::onBackKey() {
    // In the offline lobby this amounts to hiding the exit banner, so the check made by Resume is
    // not needed.
    restoreBanners();
    popups().dismissPopup(this);
}

void ExitPopup::logClick() const {
    if (!isInOfflineLobby) logPopupClick(kAnalyticsName);
}

}  // namespace Tarlow
