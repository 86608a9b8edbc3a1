/*
 * Draws the layer behind the HUD with holes where the coin and cash counters sit, and plays the
 * flight of coins to a counter. The holes form the stencil of an inverted clip node, so the
 * background covers all but them. Their places come from the caller, from the counters on screen
 * or from a stored x, and the stencil can be swapped later without rebuilding the background.
 */
#include "core/GameController.h"
#include "core/ScreenCalls.h"
#include "core/data/PlayerDetailVO.h"
#include "core/screen/Builders.h"
#include "core/screen/Coins.h"
#include "core/screen/Navigation.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Stage.h"

using namespace Tarlow;

namespace {

/// From a counter's icon to the middle of its hole, and from the top of the screen down to both.
constexpr float kHoleOffset = 125;
// Subtracted from the visible height, as y grows upwards from the bottom edge.
constexpr float kHoleDepth = 60;
constexpr float kBackgroundScale = 1.18f;

/// A counter without an x gets no hole.
Node* hudHoles(std::optional<float> coinX, std::optional<float> cashX) {
    auto* holes = make<Node>();
    const float y = visibleSize().height - kHoleDepth;
    if (coinX) addTo(holes, sprite("Hud/hudCut.png"), {*coinX + kHoleOffset, y});
    if (cashX) addTo(holes, sprite("Hud/hudCutCash.png"), {*cashX + kHoleOffset, y});
    return holes;
}

// A zero vector stands for "no position given" and selects the stored x. A counter really placed
// at the origin can't be told apart from that.
float counterX(bool isCoin, Vec2 position) { return position == Vec2{} ? storedHudCounterX(isCoin) : position.x; }

}  // namespace

ClipNode* GameController::createHudCutOut(bool showCoinSlot, bool showCashSlot, bool menuBackground, Vec2 coinPosition,
                                          Vec2 cashPosition) const {
    std::optional<float> coinX, cashX;
    // The coin hole is also cut when neither slot is asked for, so the layer has at least one
    // hole.
    if (showCoinSlot || !showCashSlot) coinX = counterX(true, coinPosition);
    if (showCashSlot) cashX = counterX(false, cashPosition);

    auto* clip = make<ClipNode>(hudHoles(coinX, cashX));
    clip->setInverted(true);
    clip->setAlphaThreshold(0);
    if (menuBackground) {
        addTo(clip, scaled(Sprite::fromFile("res/BG/menuBg.jpg"), kBackgroundScale), visibleCentre());
    } else {
        clip->addChild(make<ColourLayer>(kDimming));
    }
    return clip;
}

// Replaces only the stencil and leaves the background as it is. The coin hole is cut regardless of
// the flags that createHudCutOut was given, so the caller decides only about cash.
void GameController::updateHudCutOut(ClipNode* clip, bool showCashSlot) const {
    if (!clip) return;
    const auto currentX = [](bool isCoin) {
        return counterX(isCoin, screenCalls::hudCounterPosition(isCoin).value_or(Vec2{}));
    };
    clip->setStencil(hudHoles(currentX(true), showCashSlot ? std::optional(currentX(false)) : std::nullopt));
}

void GameController::playCoinAnimation(bool isCoin, Vec2 from, int newTotal) {
    const char* balance = isCoin ? PlayerDetailVO::kCoins : PlayerDetailVO::kCash;
    // Read before the new total is stored; the counter needs the old one as its starting number.
    const int oldTotal = playerVO->getIntValueFor(balance);
    // The balance is final at once, and the animation is for show. Other code that reads it during
    // the flight gets the new total.
    playerVO->setValueFor(balance, newTotal);

    flyCoinsToHud(isCoin, from);
    if (Node* scene = scenes().getCurrentScene()) {
        // Waits until the coins arrive. The lambda holds copies of the totals, so a later change
        // of the balance doesn't alter this count.
        scene->runAfter(kCoinFlightTime, [=] { screenCalls::countHudCounter(isCoin, oldTotal, newTotal); });
    }
    playCoinSound(isCoin);
}
