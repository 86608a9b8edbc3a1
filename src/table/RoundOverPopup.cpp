/*
 * Shows the scores after a round and, once the game is over, turns the same popup into the final
 * result. Flags fixed in the constructor decide which extras exist, and each layout element is
 * offered to the result, chat and rematch builders in turn before the base class gets it. At the
 * table the result also borrows the heads-up display, which onExit puts back in order. Going home
 * stores how the game ended, dismisses the popup and tells the table.
 */
#include "table/RoundOverPopup.h"

#include "competition/ArenaNotification.h"
#include "core/Settings.h"
#include "core/native/Native.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/render/Capture.h"
#include "engine/scene/ClipNode.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/Hud.h"
#include "lobby/MainLobby.h"
#include "server/SocketManager.h"
#include "table/GameplayScene.h"
#include "table/OnlineGame.h"

namespace Tarlow {
namespace {

constexpr int kDefaultNextRoundSeconds = 3;
/// Without the buttons and the display, the table of a round's end stands higher.
constexpr float kRiseBetweenRounds = 100;
constexpr float kProfileLiftDelay = 0.2f;
constexpr float kLogoScale = 0.28f;
constexpr Vec2 kLogoDrop{0, 28};
constexpr float kBadgeScale = 0.5f;
constexpr int kLastPlace = kSeatCount - 1;

// The configured time is cut to whole seconds, so 3.7 becomes 3.
int nextRoundSeconds() { return configuredSeconds(GameConfigVO::kResultScreenTime, kDefaultNextRoundSeconds); }

GamePlayExitType exitTypeOf(int gameMode) {
    switch (gameMode) {
        case GAME_MODE_QUICK: return EXIT_TYPE_ENDED_QUICK;
        case GAME_MODE_CLASSIC: return EXIT_TYPE_ENDED_CLASSIC;
        case GAME_MODE_FRIENDS: return EXIT_TYPE_ENDED_FRIENDS;
        default: return EXIT_TYPE_ENDED_COMPUTER;
    }
}

/// Shows the display's profile above the dimming, as a mere picture, or gives it back its place.
void liftHudProfile(bool lifted) {
    hud().updateZorderForZprofile(lifted ? 1 : 0);
    hud().setPlayerProfileBtnEnable(!lifted);
    hud().setOnlineTagVisible(!lifted);
}

}  // namespace

// Whether the popup is at the table is read once, here, and stays fixed even if the scene changes
// later. The user's own entry and the muted ids are kept as members, so later changes at the table
// don't reach them.
RoundOverPopup::RoundOverPopup(int mySeat, int rounds, int gameMode, const ValueMap& result, bool showCloseBtn,
                               int lobbyId, std::set<std::string> mutedIds)
    : ScoreTablePopup(POPUP_ID_ROUND_OVER, mySeat, rounds, result["pointsTable"].asMap(), nextRoundSeconds()),
      gameMode(gameMode),
      lobbyId(lobbyId),
      showCloseBtn(showCloseBtn),
      isAtTable(scenes().currentSceneId == SCENE_ID_GAMEPLAY),
      ownResult(result["players"].at(mySeat).asMap()),
      mutedIds(std::move(mutedIds)) {
    // There the cut-out does the dimming.
    if (isResultAtTable()) setTransperancy(0);
}

bool RoundOverPopup::offersRematch() const { return isResultAtTable() && gameMode == GAME_MODE_FRIENDS; }

// The order matters: startTimer uses the ring without a null test, so it may run only after the
// layouts have been loaded.
void RoundOverPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    ScoreTablePopup::AssetsLoaded();
    if (isResultAtTable()) LoadLayout("RoundOver/roundOverChat", "RoundOver");
    if (offersRematch()) startTimer();
    if (isGameOver()) {
        reportGame();
        sockets().inGameChatListener.assign(this, &RoundOverPopup::onInGameChatListener);
    }
    // The key is the Home button's, and so is off while Play Again has it greyed out.
    listenForBackKey(this, [this] {
        // A result without a Home button still obeys the key. The handler ignores its argument, so
        // null will do.
        if (isGameOver() && (!homeBtn || homeBtn->isEnabled())) HD_homeBtnClick(nullptr);
    });
    if (auto* lobby = currentSceneAs<MainLobby>()) lobby->checkForNotificationsVisiblity();
}

Node* RoundOverPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (!isGameOver()) element.position.y += kRiseBetweenRounds;
    if (element.is("Button2", "btn_close") && showCloseBtn)
        return add(spriteButton(element, &RoundOverPopup::HD_closeBtnClick), element);

    // The first builder that returns a node wins. A builder that returns null passes the element
    // on, even if it has already acted on it, as with the arena notification or the chat presets.
    Node* node = isGameOver() ? buildResultPart(element) : nullptr;
    if (!node && isResultAtTable()) node = buildChatPart(element);
    if (!node && offersRematch()) node = buildRematchPart(element);
    return node ? node : ScoreTablePopup::CreateCustomLayoutObject(element);
}

Node* RoundOverPopup::buildResultPart(ZLayer::LayoutData element) {
    if (element.is("Rect", "hud") && isAtTable) return addHud(element);
    if (element.is("Rect", "logo"))
        return add(scaled(sprite("Common/logo.png"), kLogoScale), element.position - kLogoDrop);
    if (element.isLike("Rect", "badge_")) return buildPlaceBadge(element);
    if (element.is("Button2", "btn_home")) {
        // With no Play Again button to share the row, Home moves to the middle of the screen.
        if (!offersRematch()) element.position.x = visibleCentre().x;
        return homeBtn = add(yellowButton("Home", &RoundOverPopup::HD_homeBtnClick, 35), element);
    }
    if (element.is("Button2", "btn_share") && isAtTable)
        return add(zooming(spriteButton(element, &RoundOverPopup::HD_shareBtnClick)), element);
    if (element.is("Rect", "arenaNotification")) ArenaNotification::announce(ownResult, element.position);
    return nullptr;
}

// A tied place always gets the tie badge. Otherwise only the user's own place is marked, and the
// last place never is. Names count from 1 and places from 0: a user alone in third has place 2 and
// gets "badge_3.png" from the element "badge_3".
Node* RoundOverPopup::buildPlaceBadge(const ZLayer::LayoutData& element) {
    const int place = getIndexFromLayoutNameString(element.name) - 1;
    const bool isTie = pointsTable["ranking"]["ranks"].at(place)["tie"].asBool();
    if (!isTie && (place != playerPlace || place == kLastPlace)) return nullptr;
    const std::string frameName = isTie ? "RoundOver/Tie.png" : formatted("RoundOver/badge_%d.png", place + 1);
    return add(scaled(sprite(frameName), kBadgeScale), element);
}

Node* RoundOverPopup::addHud(const ZLayer::LayoutData& element) {
    addChild(hudCutOut = game().createHudCutOut(true, true, false));
    Hud* display = Hud::showOn(this, element);
    // A display that has only now been built has only now told where its counters are.
    game().updateHudCutOut(hudCutOut, true);
    // The display is only to be looked at here, so its buttons are switched off.
    display->setEnableBtns(false, false, false);
    if (auto* table = currentSceneAs<GameplayScene>()) table->hideAutoPlay();
    // The profile rises a moment after the display has been added; onExit lowers it again.
    runAfter(kProfileLiftDelay, [] { liftHudProfile(true); });
    return display;
}

// A game gives two reports, one that it is complete and one with the user's place, and a win adds
// the coin event between them. A quick game in lobby 3 starts with "quick_3_complete".
void RoundOverPopup::reportGame() const {
    if (lobbyId < 0) return;
    const bool isWithFriends = gameMode == GAME_MODE_FRIENDS;
    logModeStatus(gameMode, totalRounds, lobbyId, "_complete");
    if (hasWon())
        game().logEvent("earn_virtual_currency", isWithFriends ? "coin_pwf_win" : "coin_online_game_win", "earn");
    logModeStatus(gameMode, totalRounds, lobbyId, placeSuffix());
}

void RoundOverPopup::onExit() {
    ScoreTablePopup::onExit();
    // Without a cut-out this popup never borrowed the display. The display may also be gone
    // already, so it is looked up before hud() is used.
    if (!hudCutOut || !Hud::getObject()) return;
    liftHudProfile(false);
    hud().setXpValueDisplayedOnProgressBarVisible(false);
}

void RoundOverPopup::OnOrientationchange(int) { game().updateHudCutOut(hudCutOut, true); }

// The exit type is stored before the popup goes. After the dismissal no member is read, since the
// popup may no longer exist, and the table is found through the current scene. In the lobby there
// is no table, so the popup just closes.
void RoundOverPopup::HD_homeBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    if (isAtTable) game().setIntegerForKey("GamePlayExitType", exitTypeOf(gameMode));
    popups().dismissPopup(this);
    if (auto* table = currentSceneAs<GameplayScene>()) table->callRematchEvent(GameplayScene::kGoHome);
}

void RoundOverPopup::HD_shareBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    const std::string folderName = "screenshots";
    // The name is fixed, so each new screenshot is saved to the same path as the one before.
    const std::string fileName = "resultScreen.png";
    const std::string folder = files().writableFolder() + folderName;
    const std::string filePath = folder + "/" + fileName;
    // The folder is created before the picture is saved into it, and the picture is taken before
    // the sharing request goes out.
    files().createFolder(folder);
    captureScreen().save(filePath);

    const ValueMap request{{"filePath", filePath},
                           {"fileName", fileName},
                           {"folderName", folderName},
                           {"title", "Checkout my score!"},
                           {"msg", "Can you beat my score in Tarlow?\nAndroid Link: " + settings().links.storePage}};
    // The native side receives the whole request as one serialised text.
    native().genricShare(ZLayer::ZSerialisationUtil::getStringFromValueMap(request), SHARE_TYPE_SCREENSHOT);
}

void RoundOverPopup::HD_closeBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

}  // namespace Tarlow
