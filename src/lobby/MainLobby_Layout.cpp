// The scenery, the ways to play and the feature buttons.
#include "core/data/TutorialFlag.h"
#include "core/screen/Dealer.h"
#include "engine/ui/ScrollView.h"
#include "lobby/Hud.h"
#include "lobby/LobbyParts.h"
#include "lobby/MainLobby.h"
#include "server/SocketManager.h"

namespace Tarlow {
namespace {

// Turns the elements of the lobby layout into nodes. CreateCustomLayoutObject takes one element at
// a time and offers it to the add methods in turn until one of them returns a node. Later elements
// lean on earlier ones: play tiles go into the strip built for scrollRect, and the arena's counter
// and tag hang on the arena button, so those parents have to come first. Pointers to parts that
// change later are kept in members, and the logo, the indicator and the Connect button start out
// by the connection state at building time.
constexpr float kTileBadgeInset = 50;
constexpr float kFeatureBadgeInset = 25;

constexpr float kArenaGlintPause = 3;
constexpr float kArenaHopPause = 2;
constexpr float kArenaHopTime = 0.25f;
constexpr Vec2 kArenaHop{0, 10};
constexpr TextStyle kNewTag{.size = 24, .box = {68, 30}, .shrinks = true, .outline = {{19, 103, 19}, 3}};

/// In the button's upper right corner.
Node* addExclamationMark(Node* button, float inset) {
    // Measured from the button's own size: with an inset of 50, a 200 by 300 tile gets its mark at
    // (150, 250).
    const Size size = button->getContentSize();
    Node* mark = addTo(button, pulsing(sprite("Common/Exclaimation.png")), {size.width - inset, size.height - inset});
    // Derived from the button's name, so the button must be named by now; one called Task gives
    // TaskBadge.
    mark->setName(button->getName() + "Badge");
    return mark;
}

}  // namespace

Node* MainLobby::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    // Guidance elements are built once the tutorial is done. The answer is nullptr even when
    // addHintPart has created something, since it adds its nodes itself.
    if (element.folder == "FTUE_UI") {
        if (tutorialFlag() == TUTORIAL_FLAG_DONE) addHintPart(element);
        return nullptr;
    }
    // A method returns null for an element it does not know, which passes the element on. A new
    // method must keep to that, or it would cut off those after it.
    for (const auto addPart : {&MainLobby::addScenery, &MainLobby::addPlayButton, &MainLobby::addFeatureButton,
                               &MainLobby::addArenaPart, &MainLobby::addSpinWheelPart, &MainLobby::addFreeCoinsPart}) {
        if (Node* part = (this->*addPart)(element)) return part;
    }
    return nullptr;
}

Node* MainLobby::addScenery(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "hud")) return addHud(element);
    if (element.is("Rect", "logo")) {
        logo = addLobbyLogo(this, element);
        // Read before placeLogo runs, so this is the x that addLobbyLogo gave, whatever the
        // connection state.
        leaningLogoX = logo->getPosition().x;
        placeLogo(sockets().isConnected());
        return logo;
    }
    if (element.is("Rect", "LowerBase")) return addBottomBar(this, element);
    if (element.is("Rect", "scrollRect")) return lobbyScrollView = addPlayStrip(this, element);
    // The dealer is added but not returned, so the element still goes on to addFeatureCaption.
    if (element.is("Rect", "dealer")) addChild(Dealer::inLobby(element));
    return addFeatureCaption(this, element);
}

Node* MainLobby::addHud(const ZLayer::LayoutData& element) {
    Hud* display = Hud::showOn(this, element);
    display->setEnableBtns(true, true, true);
    display->updateZorderForZprofile(0);
    // Without a connection the indicator stays as showOn left it.
    if (sockets().isConnected()) display->setOnlineIndicator(true);
    return display;
}

Node* MainLobby::addPlayButton(const ZLayer::LayoutData& element) {
    // Tiles go into lobbyScrollView, so scrollRect must have been laid out before the first of
    // them.
    const auto tile = [&](auto onClick) { return addPlayTile(lobbyScrollView, element, handler(onClick)); };
    if (element.is("Button2", "quickPlay")) return quickPlayButton = online(tile(&MainLobby::quickButtonClickFunc));
    if (element.is("Button2", "online")) return online(tile(&MainLobby::classicButtonClickFunc));
    if (element.is("Button2", "computer")) return tile(&MainLobby::computerButtonClickFunc);
    if (element.is("Button2", "pwf")) {
        Node* button = online(tile(&MainLobby::pwfButtonClickFunc));
        pwfBadge = addExclamationMark(button, kTileBadgeInset);
        return button;
    }
    if (element.is("Button2", "connect")) {
        connectButton = add(greenButton("Connect", &MainLobby::connectButtonClickFunc, 40), element);
        // This button has a use just when there is no connection, which is why it is not wrapped
        // in online() as the tiles for online play are.
        connectButton->setVisible(!sockets().isConnected());
        return connectButton;
    }
    return nullptr;
}

Node* MainLobby::addFeatureButton(const ZLayer::LayoutData& element) {
    // Hands back the button in its own type rather than as a plain Node, which the tenRupee branch
    // needs for its ZButton pointer.
    const auto feature = [&](auto onClick) { return online(add(zooming(spriteButton(element, onClick)), element)); };
    if (element.is("Button2", "Store")) return feature(&MainLobby::onStoreClick);
    if (element.is("Button2", "Inventory")) return feature(&MainLobby::onInventoryClick);
    if (element.is("Button2", "leaderboard")) return feature(&MainLobby::onLeaderboardClick);
    if (element.is("Button2", "Task")) {
        Node* button = feature(&MainLobby::onTaskClick);
        taskBadge = addExclamationMark(button, kFeatureBadgeInset);
        return button;
    }
    if (element.is("Button2", "tenRupee")) {
        ZLayer::ZButton* button = feature(&MainLobby::onTenRupeeBtnClick);
        addSpecialPackIcon(button);
        // Set before the refresh below, which takes no argument and so cannot be told which button
        // is meant.
        tenRupeeButton = button;
        refreshTenRupeeIcon();
        return button;
    }
    return nullptr;
}

Node* MainLobby::addArenaPart(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "arena_icon_base")) return online(add(sprite(element), element));
    if (element.is("Button2", "arena")) return addArenaButton(element);
    // The parts below become children of the button and are placed through its toLocal, so without
    // a button they are skipped.
    if (!arenaButton) return nullptr;

    // These hop and turn grey with the button.
    const auto onButton = [&](auto* node) {
        node->setName(element.name);
        // The layout gives the position outside the button, while a child needs it in the button's
        // own coordinates.
        return addTo(arenaButton, node, arenaButton->toLocal(element.position));
    };
    if (element.is("Rect", "Red_Circle_2")) return arenaBadge = onButton(counterDisc(element));
    if (element.is("Label", "arenaCounter")) return arenaBadgeLabel = onButton(counterLabel());
    // Once the icon has been clicked, neither the tag nor the hopping is set up, and the element
    // yields null.
    if (element.is("Rect", "arenaNew") && !playerFlag(PlayerDetailVO::kArenaIconClicked)) {
        // One round lasts 2.5 seconds: 2 of rest, 0.25 up by 10 and 0.25 down by the same 10. The
        // two moves cancel out, so the button does not drift.
        arenaButton->runAction(forever(
            sequence(delay(kArenaHopPause), moveBy(kArenaHopTime, kArenaHop), moveBy(kArenaHopTime, -kArenaHop))));
        Sprite* tag = onButton(sprite(element));
        addTo(tag, label("NEW", kNewTag), tag->getContentSize().centre());
        return arenaNewTag = tag;
    }
    return nullptr;
}

Node* MainLobby::addArenaButton(const ZLayer::LayoutData& element) {
    auto* button =
        ZLayer::ZButton::createSpriteZButton(element.folder, "arena_icon", handler(&MainLobby::onArenaBtnClick));
    arenaButton = online(add(zooming(button), element));
    arenaAnimation =
        addTo(button, make<Skeleton>("res/spine/arena_icon/arena_icon"), button->getContentSize().centre());
    // The animation runs one pass at a time. A finished pass waits 3 seconds and is then played
    // again by onArenaIconAnimationComplete, whose own end leads back here.
    arenaAnimation->setOnComplete(
        [this](const Skeleton::Event&) { runAfter(kArenaGlintPause, [this] { onArenaIconAnimationComplete(); }); });
    arenaAnimation->play(0, "animation");
    return button;
}

void MainLobby::onArenaIconAnimationComplete() { arenaAnimation->play(0, "animation"); }

}  // namespace Tarlow
