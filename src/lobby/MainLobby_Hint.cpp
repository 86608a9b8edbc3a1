// The first-game hint: after the tutorial, nothing but the quick game can be tapped.
#include "engine/scene/ClipNode.h"
#include "engine/ui/ScrollView.h"
#include "lobby/LobbyHints.h"
#include "lobby/MainLobby.h"

namespace Tarlow {
namespace {

constexpr float kCalloutOverlap = 30;

}  // namespace

void MainLobby::addHintPart(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "ftue_callout")) {
        const Rect tile = quickPlayButton->getWorldBounds();
        quickPlayCutOut = add(createClassicLobbyIconCutOut(tile.centre()), Vec2{}, kGuidanceZ);
        ftueCallout = addCallout(this, element, tile.right() - kCalloutOverlap);
    } else if (element.is("Label", "calloutMsg")) {
        calloutLabel = addCalloutText(this, element, ftueCallout, "Let's play your first Game!", 40);
    } else if (element.is("Rect", "hand")) {
        handHint = addCalloutHand(this, element, ftueCallout);
    }
}

Node* MainLobby::createClassicLobbyIconCutOut(Vec2 hole) {
    hintDimming = make<ColourLayer>(kDimming);
    hintDimming->addListener(touchBlocker());
    listenForBackKey(hintDimming, nullptr);

    // The dimming takes the touches in its hole too, so an unseen button stands in for the tile.
    auto* standIn = ZLayer::ZButton::createSpriteZButton("MainLobby", "pwf", handler(&MainLobby::quickButtonClickFunc));
    standIn->setName("firstGame");
    standIn->setOpacity(0);
    addTo(hintDimming, standIn, hole);

    Sprite* stencil = sprite("MainLobby/online.png");
    stencil->setPosition(hole);
    return cutOut(stencil, hintDimming);
}

void MainLobby::setFtueUiVisible(bool visible) {
    if (!quickPlayCutOut) return;
    for (Node* part : {quickPlayCutOut, ftueCallout, calloutLabel, handHint}) part->setVisible(visible);
    hintDimming->setListenersPaused(!visible);
    lobbyScrollView->scrollToStart();
    lobbyScrollView->setEnabled(!visible);
}

}  // namespace Tarlow
