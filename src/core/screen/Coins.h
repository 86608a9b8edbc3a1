#pragma once

#include <functional>
#include <string>

#include "engine/text/Label.h"
#include "framework/Vocabulary.h"

// How winnings are shown: coins that fly to a counter, which pulses and counts up. `isCoin` false means cash.
namespace Tarlow {

/// How long one coin flies. A counter waits that long before it counts.
inline constexpr float kCoinFlightTime = 1;

struct CoinFlight {
    bool isCoin = true;
    Vec2 from = {};
    Vec2 to = {};
    int count = 40;
    float scale = 0.6f;
    /// Called as each coin lands. The coins belong to the scene: guard it with `ifAlive`.
    std::function<void()> onArrival = {};
};

/// Sends the coins off one after the other, above the current scene's popups. It makes no sound.
void flyCoins(const CoinFlight& flight);
/// A flight to the heads-up display's counter, whose icon pulses; no balance changes.
void flyCoinsToHud(bool isCoin, Vec2 from);
void playCoinSound(bool isCoin);

/// The x that the heads-up display stored for a counter, and the point that coins fly to.
float storedHudCounterX(bool isCoin);
Vec2 hudFlightTarget(bool isCoin);

/// Swells a counter's icon for a moment, unless it is moving already or is null.
void pulse(Node* icon);

using AmountFormat = std::function<std::string(int)>;

/// Stops the label's actions and counts it to `to`, a step every 0.03 s; towards a lower amount it jumps. Without a
/// format amounts are shortened (12.34K).
void countUp(Label* counter, int from, int to, AmountFormat format = {}, int steps = 40);

}  // namespace Tarlow
