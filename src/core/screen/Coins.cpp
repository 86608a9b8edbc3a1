/*
 * Sends coin or cash sprites across the current scene and animates the counters that receive them.
 * A flight to the heads-up display ends at a point worked out from a stored x, and pulses the
 * counter's icon at each landing. Counting up is separate: the caller starts it, and it runs as an
 * action of the label. The flying sprites remove themselves, so nothing keeps track of them.
 */
#include "core/screen/Coins.h"

#include "core/ScreenCalls.h"
#include "core/screen/Screen.h"

namespace Tarlow {
namespace {

constexpr int kScatter = 40;
constexpr float kTakeOffDelay = 0.1f;
constexpr float kTakeOffInterval = 0.025f;
constexpr int kCoinZOrder = 101;

constexpr float kPulseTime = 0.1f;
constexpr float kPulseScale = 1.2f;

constexpr float kCountInterval = 0.03f;

}  // namespace

void flyCoins(const CoinFlight& flight) {
    Node* scene = scenes().getCurrentScene();
    if (!scene) return;
    // Copies the callback out of `flight`, which may be gone by the time the coins land.
    const auto land = [onArrival = flight.onArrival] {
        if (onArrival) onArrival();
    };
    for (int i = 0; i < flight.count; ++i) {
        const Vec2 scatter{rng().between(-kScatter, kScatter), rng().between(-kScatter, kScatter)};
        Sprite* coin = hidden(scaled(sprite(flight.isCoin ? "Common/Coins.png" : "Common/cash.png"), flight.scale));
        coin->setName("flyingCoin");
        // The delays put the coins in a row. With 40 of them the last takes off after 0.1 + 39 *
        // 0.025 = 1.075 s and lands one second later.
        coin->runAction(sequence(delay(kTakeOffDelay + i * kTakeOffInterval), appear(),
                                 eased(ease::backIn, moveTo(kCoinFlightTime, flight.to)), call(land), removeSelf()));
        addTo(scene, coin, flight.from + scatter, kCoinZOrder);
    }
}

void flyCoinsToHud(bool isCoin, Vec2 from) {
    flyCoins({.isCoin = isCoin, .from = from, .to = hudFlightTarget(isCoin), .onArrival = [isCoin] {
                  screenCalls::pulseHudCounter(isCoin);
              }});
}

void playCoinSound(bool isCoin) { game().playSFX(isCoin ? "sounds/9_CoinAddSFX.mp3" : "sounds/cash_add_sfx.mp3"); }

float storedHudCounterX(bool isCoin) { return game().getIntegerForKey(isCoin ? "hudCoinX" : "hudCashX"); }

Vec2 hudFlightTarget(bool isCoin) {
    return {stage().safeArea().left() / 2 + storedHudCounterX(isCoin) + 120, visibleSize().height - 86};
}

void pulse(Node* icon) {
    // Coins land 0.025 s apart but a pulse lasts 0.2 s, so most landings find the icon moving and
    // must not stack another pulse on it. The icon ends at scale 1, whatever scale it had before.
    if (!icon || icon->hasRunningActions()) return;
    icon->runAction(sequence(scaleTo(kPulseTime, kPulseScale), scaleTo(kPulseTime, 1)));
}

void countUp(Label* counter, int from, int to, AmountFormat format, int steps) {
    if (!format) format = GameController::getDigitInNumberFormat;
    // Whole steps, since adding a float stalls short of a large total.
    auto tick = [=, step = 0]() mutable {
        // An equal or lower target ends the count on its first tick.
        const bool isLast = to <= from || step + 1 >= steps;
        // The product is taken in 64 bits because a large difference times the step can exceed an
        // int. From 100 to 200 in 40 steps the label shows 100, 102, 105 and so on; the 40th tick
        // shows exactly 200, after 1.2 s.
        const std::int64_t counted = (std::int64_t{to} - from) * step++ / steps;
        counter->setText(format(isLast ? to : static_cast<int>(from + counted)));
        if (isLast) counter->stopAllActions();
    };
    // Drops an earlier count, so that two never write to the same label in turn.
    counter->stopAllActions();
    counter->runAction(forever(sequence(delay(kCountInterval), call(std::move(tick)))));
}

}  // namespace Tarlow
