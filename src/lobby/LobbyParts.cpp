/*
 * Builds the nodes that the lobbies share, from layout elements and two small tables that tie
 * element names to pictures and captions. Nothing is kept here between calls: each function
 * creates its node, attaches it if it was given a parent, and returns it for the caller to hold.
 * The play tiles depend on the strip, which has to be made first because they become its children.
 */
#include "lobby/LobbyParts.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/ScrollView.h"
#include "skeleton/Skeleton.h"

namespace Tarlow {
namespace {

struct PlayTile {
    const char* element;
    const char* frame;
    const char* caption;
};

// The first column must match the element's name in the layout; the second is the picture's frame,
// the third the caption.
constexpr PlayTile kPlayTiles[] = {{"quickPlay", "quick_play", "QUICK PLAY"},
                                   {"online", "online", "CLASSIC"},
                                   {"pwf", "pwf", "PLAY WITH FRIENDS"},
                                   {"computer", "computer", "PLAY VS COMPUTER"}};

constexpr std::pair<const char*, const char*> kFeatureCaptions[] = {{"inventory", "Inventory"},
                                                                    {"leaderboard", "Leaderboard"},
                                                                    {"task", "Task"},
                                                                    {"store", "Store"},
                                                                    {"arena", "Arena"}};

constexpr TextStyle kTileCaption{
    .size = 40, .box = {280, 108}, .shrinks = true, .lineSpacing = -10, .shadow = {kNightViolet, {0, -3}}};
constexpr float kTileCaptionY = 69;
// The strip's content is this much wider than its window, which is what leaves room to scroll: a
// window 1200 wide holds 1600.
constexpr float kStripOverhang = 400;

// Takes one second each way. The scales are absolute, so a node that had another scale would lose
// it; use this only on nodes meant to rest at 1.
Action swellAndShrink() { return forever(sequence(scaleTo(1, 1.5f), scaleTo(1, 1))); }

}  // namespace

Sprite* addLobbyLogo(Node* lobby, const ZLayer::LayoutData& element) {
    Sprite* logo = sprite("Common/logo.png");
    // Sized by height, a fifth larger than the element: a picture 400 high in an element of 200
    // gets a scale of 0.6.
    logo->setScale(element.size.height / logo->getContentSize().height * 1.2f);
    // On a screen 2220 wide the logo moves 150 to the left; up to 1920 it does not move.
    return addTo(lobby, logo, element.position + Vec2{-logoLean(), extraHeight() / 4});
}

/// Half the width beyond 16:9.
float logoLean() { return std::max(0.f, visibleSize().width - 1920) / 2; }

Sprite* addBottomBar(Node* lobby, const ZLayer::LayoutData& element) {
    // The element's name is also the picture's file name, so renaming one means renaming the
    // other.
    Sprite* bar = Sprite::fromFile("res/BG/" + element.name + ".png");
    bar->setContentSize({visibleSize().width, element.size.height});
    return addTo(lobby, bar, element);
}

Label* addFeatureCaption(Node* lobby, const ZLayer::LayoutData& element) {
    for (const auto& [name, caption] : kFeatureCaptions) {
        if (element.is("Label", name)) return addTo(lobby, label(caption, {.size = 30}), element);
    }
    return nullptr;
}

ScrollView* addPlayStrip(Node* lobby, const ZLayer::LayoutData& element) {
    auto* strip = make<ScrollView>(element.size, ScrollView::Direction::Horizontal);
    strip->setInnerSize(element.size + Size{kStripOverhang, 0});
    strip->setBounces(true);
    strip->setName(element.name);
    // The element's position is its centre, while the strip is placed by its corner: a strip of
    // 1200 by 500 centred at (960, 400) goes to (360, 150).
    return addTo(lobby, strip, element.position - element.size.centre());
}

ZLayer::ZButton* addPlayTile(ScrollView* strip, const ZLayer::LayoutData& element, ZLayer::ZButton::Callback onClick) {
    const auto* tile = std::ranges::find(kPlayTiles, element.name, &PlayTile::element);
    // A tile that comes before its strip gets null too, not only an unknown name.
    if (!strip || tile == std::end(kPlayTiles)) return nullptr;
    ZLayer::ZButton* button =
        zooming(ZLayer::ZButton::createSpriteZButton("MainLobby", tile->frame, std::move(onClick)));
    button->setName(element.name);
    button->setTitle(label(tile->caption, kTileCaption));
    button->getTitle()->setPositionY(kTileCaptionY);
    // Turns the layout's position into the strip's own space: with the strip at x = 360, a tile at
    // 660 goes to 300.
    return addTo(strip, button, element.position - strip->getPosition());
}

Sprite* pulsing(Sprite* badge) {
    badge->runAction(swellAndShrink());
    return badge;
}

Sprite* counterDisc(const ZLayer::LayoutData& element) { return pulsing(sprite(element.folder + "/Red_Circle.png")); }

Label* counterLabel() {
    Label* number = label("", {.size = 25});
    // The same action as the disc's, but a separate run of it, so the two keep step only if they
    // are started together.
    number->runAction(swellAndShrink());
    return number;
}

Skeleton* addSpinWheelIcon(Node* lobby, const ZLayer::LayoutData& element) {
    auto* icon = make<Skeleton>("res/spine/SpinWheel_icon/Spin_Wheel");
    return addTo(lobby, scaled(icon, 0.9f), element.position - Vec2{0, 10});
}

Skeleton* addFreeCoinsIcon(Node* lobby, const ZLayer::LayoutData& element) {
    auto* icon = make<Skeleton>("res/spine/FreeCoin/Free_Rewards");
    return addTo(lobby, scaled(icon, 0.75f), element.position - Vec2{0, 25});
}

Skeleton* addSpecialPackIcon(ZLayer::ZButton* button) {
    auto* icon = make<Skeleton>("res/spine/tenRupee/Tarlow_10Rupee");
    icon->play(0, "Gift_Idle", true);
    // The icon is the button's child, so it moves and hides with it.
    return addTo(button, icon, button->getContentSize().centre());
}

}  // namespace Tarlow
