/*
 * Sets up the tutorial's table, where the user plays a scripted game against three invented
 * players. The start method stores the players and then opens the scene; once the assets are in,
 * the table is built from one layout and the guidance over it from a second, and only then does
 * the script begin. Elements of both layouts arrive at the same method, which tells them apart by
 * their folder.
 */
#include "tutorial/NewFTUEGamePlay.h"

#include "cards/CardOrder.h"
#include "cards/common/ComputerTable.h"
#include "cards/common/TablePicture.h"
#include "core/screen/Guidance.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/NoInternetPopup.h"
#include "server/SocketManager.h"
#include "tutorial/FTUEProfileWidget.h"
#include "tutorial/FTUESkipPopup.h"
#include "tutorial/TutorialProgress.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor newftueGameAssetList{
    .plistList = {"FTUE/FTUE_UI.plist", "GameplayScene/GameplayScene.plist"},
    .releasesUnused = true,
    .sharedSheets = kTableSharedSheets};

constexpr TextStyle kSkipCaption{.size = 40, .outline = {{134, 52, 4}, 3}};

// The pile lies beneath the seats and the hand. The guidance is on top, so that its spotlight,
// callout and buttons cover the table.
constexpr int kPileZOrder = 0;
constexpr int kSeatZOrder = 1;
constexpr int kHandZOrder = 1;
constexpr int kGuidanceZOrder = 2;

/// The buttons of a real table, by element. Here they are only there to be seen.
constexpr std::pair<const char*, const char*> kIdleButtons[] = {
    {"result", "btnTrophy"}, {"chatIcon", "btnChat"}, {"emoji", "btnSmiley"}};

ValueMap scriptedPlayer(const char* id, Value name, Value avatar, Value frame = 1, Value socialId = "") {
    return {{PlayerDetailVO::kId, id},
            {PlayerDetailVO::kName, std::move(name)},
            {PlayerDetailVO::kImage, std::move(avatar)},
            {PlayerDetailVO::kInventorySelectedFrame, std::move(frame)},
            {PlayerDetailVO::kFacebookId, std::move(socialId)},
            {PlayerDetailVO::kCountry, 0},
            {PlayerDetailVO::kXp, 0},
            {PlayerDetailVO::kLoginType, 2}};
}

}  // namespace

void NewFTUEGamePlay::start(bool fromSettings) {
    const ValueMap& user = game().playerVO->getVO();
    // The user has to come first, since FTUEProfileWidget takes seat 0 for the user's: that name
    // is shown as written, and that ring comes to rest instead of running out.
    const ValueVector players{
        scriptedPlayer("5f2cd124b38d2563476f908b", user[PlayerDetailVO::kName], user[PlayerDetailVO::kImage],
                       user[PlayerDetailVO::kInventorySelectedFrame], user[PlayerDetailVO::kFacebookId]),
        scriptedPlayer("5f2c4e22b38d2563476f9085", "Priya", 2),
        scriptedPlayer("5f2c4e35b38d2563476f9086", "Arjun", 1),
        scriptedPlayer("5f2c4e35b38d2563476f9087", "Meera", 2),
    };
    // Stored before the scene is made, so that the players are known by the time the seats are
    // built.
    game().setGamePlayers(
        ZLayer::ZSerialisationUtil::getStringFromValueMap({{"tableId", "1234567890"}, {"players", players}}));
    goTo<NewFTUEGamePlay>(fromSettings);
}

NewFTUEGamePlay::NewFTUEGamePlay(bool fromSettings)
    : GameScene(newftueGameAssetList, SCENE_ID_FTUE_GAMEPLAY),
      fromSettings(fromSettings),
      hand(this, kHandZOrder),
      pile(this, kPileZOrder) {
    // The popup that led here would stay on the stack and swallow the reports of later ones.
    popups().removeAllPopups();
    game().stopSounds();
    game().playBGM("sounds/bgm_gameplay.mp3");
}

void NewFTUEGamePlay::AssetsLoaded() {
    // Read once at the start, because the flag may change before the run is over. A first run thus
    // keeps logging its steps even after the flag has been recorded.
    logTutorialSteps = tutorialFlag() == TUTORIAL_FLAG_UNDECIDED;
    GameScene::AssetsLoaded();
    LoadLayout("FTUE/FTUEGamePlay", "GameplayScene");
    // The layer has to exist before the second layout is loaded, as buildGuidancePart adds its
    // nodes to it.
    guidance = add(make<Layer>(), Vec2{}, kGuidanceZOrder);
    LoadLayout("FTUE/FTUEIngame", "FTUE_UI");
    listenForBackKey(this, nullptr);
    startScript();
    // The lost connection may have been reported on the way here.
    if (!sockets().isConnected() && !popups().getPopupWithId(POPUP_ID_NO_INTERNET)) openPopup<NoInternetPopup>();
}

Node* NewFTUEGamePlay::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    return element.folder == "GameplayScene" ? buildTablePart(element) : buildGuidancePart(element);
}

Node* NewFTUEGamePlay::buildTablePart(const ZLayer::LayoutData& element) {
    if (element.isLike("Player", "playerInfo")) {
        // The number in the element's name is both the seat and the index into profileWidgets, so
        // the layout must not name a seat beyond that array.
        const int seat = getIndexFromLayoutNameString(element.name);
        return profileWidgets[seat] = add(make<FTUEProfileWidget>(seat, element.size), element, kSeatZOrder);
    }
    if (element.is("Button", "quit")) return add(stateButton(element, &NewFTUEGamePlay::HD_onQuitBtnClick), element);
    for (const auto& [name, frame] : kIdleButtons) {
        if (element.is("Button2", name))
            return add(ZLayer::ZButton::createSpriteZButton(element.folder, frame, nullptr), element);
    }
    // What is not peculiar to the tutorial is left to the builder for computer tables, which also
    // gets the hand to work with.
    return buildComputerTablePart(this, hand, element);
}

Node* NewFTUEGamePlay::buildGuidancePart(const ZLayer::LayoutData& element) {
    // Whatever is added through this starts out hidden. The spotlight is not, and is there as soon
    // as the layout is built.
    const auto addHidden = [&](auto* node) { return addTo(guidance, hidden(node), element); };
    // The spotlight node sits at the layer's origin; the element's position only tells it where to
    // point.
    if (element.is("Rect", "maskRect")) return spotlight = addTo(guidance, spotlightOn(element.position), Vec2{});
    if (element.is("Rect", "hand")) return handPointer = addHidden(make<PointingHand>());
    if (element.is("Button2", "btn_next"))
        return nextButton = addHidden(greenButton("Next", &NewFTUEGamePlay::HD_onNextBtnClick, 40));
    if (element.is("Button2", "btn_skip")) {
        const auto onClick = handler(&NewFTUEGamePlay::HD_onSkipBtnClick);
        skipButton = addHidden(zooming(ZLayer::ZButton::createSpriteZButton(element.folder, "skip", onClick)));
        skipButton->setTitle(label("Skip", kSkipCaption));
        return skipButton;
    }
    if (element.is("Rect", "ftue_callout")) {
        calloutBox = addHidden(callout(element.size));
        // The tail comes up to the dealer's face.
        calloutBox->setFlipped(false, true);
        return calloutBox;
    }
    if (element.is("Rect", "cardOrder")) return cardOrderPanel = addHidden(CardOrder::getInstance(visibleSize()));
    // No node is made for the message, only its place is kept, so nullptr is returned as for an
    // unknown element.
    if (element.is("Rect", "msgText")) messagePlace = element;
    return nullptr;
}

void NewFTUEGamePlay::sendEventLog(bool skipped) const {
    if (!logTutorialSteps) return;
    // Skipping at step 4 sends "new_ftue_events_skip" with "Skip_step_id_4"; going on sends
    // "new_ftue_events" with "New_step_id_4".
    const std::string event = skipped ? "new_ftue_events_skip" : "new_ftue_events";
    game().logEvent(event, (skipped ? "Skip_step_id_" : "New_step_id_") + std::to_string(tutorialStepId), event);
}

void NewFTUEGamePlay::HD_onNextBtnClick(ZLayer::ZButton*) { switchTutoStep(); }

void NewFTUEGamePlay::HD_onSkipBtnClick(ZLayer::ZButton*) { openPopup<FTUESkipPopup>(fromSettings); }

// Unlike a confirmed skip, this asks nothing and sends no step to the log before leaving.
void NewFTUEGamePlay::HD_onQuitBtnClick(ZLayer::ZButton*) { leaveForMainLobby(); }

}  // namespace Tarlow
