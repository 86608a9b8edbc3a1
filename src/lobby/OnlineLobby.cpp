/*
 * Builds the lobby for public tables on top of StakeLobby, adding the heading and the buttons that
 * switch the number of rounds. When isGuided() holds, it also dims the screen except for the first
 * tile and the two counters, and turns off the other ways out. The guidance is assembled piece by
 * piece as the layout's elements arrive, and its holes are cut anew when the orientation changes.
 */
#include "lobby/OnlineLobby.h"

#include "core/data/TutorialFlag.h"
#include "core/screen/Ads.h"
#include "core/screen/Tabs.h"
#include "engine/scene/ClipNode.h"
#include "lobby/Hud.h"
#include "lobby/LobbyHints.h"
#include "lobby/LobbyIcon.h"
#include "lobby/NoInternetPopup.h"
#include "rewards/FreeCoins.h"
#include "rewards/LuckySpin.h"
#include "server/SocketManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor onlineSceneAssetList{.plistList = {"PWFLobby/PWFLobby.plist", "FTUE/FTUE_UI.plist"}};

constexpr ScrollView::Bar kOrangeBar{{255, 127, 0}, 8, 50};
/// A tab is wider than its caption by this on each side.
constexpr float kTabPadding = 35;
/// From a counter's icon to the middle of its hole.
constexpr Vec2 kCounterHoleOffset{125, 2};

const char* bannerNameFor(ZServer::GameMode mode) {
    return mode == GAME_MODE_QUICK ? "lobbyscreen_quick" : "lobbyscreen_classic";
}

}  // namespace

// The banner is chosen from the parameter, because the base is built before the member `mode` is
// set.
OnlineLobby::OnlineLobby(ZServer::GameMode mode, int rounds)
    : StakeLobby(onlineSceneAssetList, SCENE_ID_ONLINE_LOBBY, rounds, {kOrangeBar, bannerNameFor(mode)}), mode(mode) {}

// TUTORIAL_FLAG_DONE is the state in which the guidance runs; with another value the quick lobby
// behaves as usual.
bool OnlineLobby::isGuided() const { return mode == GAME_MODE_QUICK && tutorialFlag() == TUTORIAL_FLAG_DONE; }

void OnlineLobby::AssetsLoaded() {
    loadInterstitials();
    StakeLobby::AssetsLoaded();
    if (isGuided()) hud().setEnableBtns(false, false, false);
    if (tutorialFlag() != TUTORIAL_FLAG_DONE) listenForBackKey(this, [this] { onBackKey(); });
    // The lost connection may have been reported on the way here.
    if (!sockets().isConnected() && !popups().getPopupWithId(POPUP_ID_NO_INTERNET)) openPopup<NoInternetPopup>();
}

Node* OnlineLobby::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Tab", "tab1")) return addTab(element);
    if (element.is("Label", "tab1")) return addTabCaption(element);
    // A quick lobby gets no Classic button and a classic one no Quick button. Another mode gets
    // both.
    if (element.is("Button2", "classic") && mode != GAME_MODE_QUICK)
        return add(greenButton("Classic", &OnlineLobby::onClassicBtnClick, 50), element);
    if (element.is("Button2", "quick") && mode != GAME_MODE_CLASSIC)
        return add(greenButton("Quick", &OnlineLobby::onQuickBtnClick, 50), element);

    Node* node = StakeLobby::CreateCustomLayoutObject(element);
    if (!isGuided()) return node;
    // Despite its name, the variable catches whatever Button the base returns for an element. For
    // other nodes the cast gives null.
    if (auto* backButton = dynamic_cast<Button*>(node)) backButton->setEnabled(false);
    addGuidancePart(element);
    return node;
}

// The layout has two tabs side by side. Here the first stands alone, in the middle, as a heading.

Node* OnlineLobby::addTab(const ZLayer::LayoutData& element) {
    // With the first tab at x = 200 and 300 wide, the heading moves to x = 350, where the two tabs
    // meet.
    return add(headingTab(element), element.position + Vec2{element.size.width / 2, 0});
}

Node* OnlineLobby::addTabCaption(const ZLayer::LayoutData& element) {
    Label* caption =
        label(rounds == kQuickRounds ? "Quickplay Online" : "Classic Online", kHeading.within(element.size));
    // The padding makes up for the narrower caption: beside a tab 300 wide it measures 230, and
    // 230 / 2 + 35 = 150 is the same shift as the tab's 300 / 2.
    return add(caption, element.position + Vec2{element.size.width / 2 + kTabPadding, 0});
}

void OnlineLobby::addGuidancePart(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "mask")) {
        lobbyIconCutOut = add(cutOut(guidanceHoles(), make<ColourLayer>(kDimming)), Vec2{});
    } else if (element.is("Rect", "ftue_callout")) {
        const float ownLeft = element.position.x - element.size.width / 2;
        // The callout starts at the right edge of the first tile. Without tiles it keeps its own
        // left edge: centred on x = 600 and 400 wide, that is 400. "ftue_callout" has to precede
        // the text and the hand in the layout, as both are given `callout`.
        callout = addCallout(this, element, tiles.empty() ? ownLeft : tiles.front()->getBoundingBox().right());
    } else if (element.is("Label", "calloutMsg")) {
        addCalloutText(this, element, callout, "Let's play the first lobby!", kHeading.size);
    } else if (element.is("Rect", "hand")) {
        addCalloutHand(this, element, callout);
    }
}

/// The first tile, and the counters that pay for it.
Node* OnlineLobby::guidanceHoles() const {
    // Made from current positions on each call, so the result is valid for one orientation. An
    // empty lobby leaves just the holes of the counters.
    auto* holes = make<Node>();
    if (!tiles.empty()) addTo(holes, sprite("PWFLobby/Lobby_Card.png"), tiles.front()->getBoundingBox().centre());
    addTo(holes, sprite("Hud/hudCut.png"), hud().toWorld(hud().getCoinIconPosition() + kCounterHoleOffset));
    addTo(holes, sprite("Hud/hudCutCash.png"), hud().toWorld(hud().getCashIconPosition() + kCounterHoleOffset));
    return holes;
}

void OnlineLobby::OnOrientationchange(int orientation) {
    // The base goes first, so that the holes are measured after its own response to the change.
    // The cut-out exists only if the guidance was built.
    StakeLobby::OnOrientationchange(orientation);
    if (lobbyIconCutOut) lobbyIconCutOut->setStencil(guidanceHoles());
}

void OnlineLobby::onBackKey() {
    // Ignored under the loader, so that a pending request is not left midway.
    if (!isLoaderShown()) onBackBtnClick(nullptr);
}

void OnlineLobby::freeCoinsButtonClickFunc(ZLayer::ZButton*) { openPopup<FreeCoins>(); }

void OnlineLobby::spinWheelButtonClickFunc(ZLayer::ZButton*) { openPopup<LuckySpin>(); }

}  // namespace Tarlow
