#pragma once

#include "competition/ArenaTypes.h"
#include "core/screen/Builders.h"

// What the arena's popups are built from.
namespace Tarlow {

inline constexpr const char* kArenaSheet = "Arena/Arena.plist";
inline constexpr const char* kPacksSheet = "IAPPopup/IAPPopup.plist";

/// A points bar waits, then fills.
inline constexpr float kBarDelay = 0.2f;
inline constexpr float kBarFillTime = 0.5f;

constexpr TextStyle shadowedGold(int size) {
    return {.size = size, .textColour = kGold, .shrinks = true, .shadow = {{46, 15, 5}, {0, -3}}};
}

/// How far along its bar a number of points lies, from 0 to 1. A bar without a length has everything at its start.
float shareOfBar(int points, int maxPoints);
/// An empty bar that fills to the whole percentage.
Node* pointsBar(const std::string& frameName, Size size, int points, int maxPoints);

// For an id that is no crown's, the picture and the glints are an empty node.
Node* crownPicture(int crownId, Size size);
Node* glintsOfCrown(int crownId, float scale);
Node* crownRays(float scale);
Node* crownSparkles(float scale);

void logArenaEvent(const std::string& value);
/// The analytics value for coins or cash on the way to a crown, or at it.
std::string intermediaryReward(int type, int crownId);
void logArenaEarning(bool isCoins);

}  // namespace Tarlow
