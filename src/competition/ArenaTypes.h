#pragma once

#include <array>
#include <string>

// What the arena's screens share: the kinds of reward, and the crowns' pictures, animations and places.
namespace Tarlow {

/// A claim credits coins for the first, and cash for any other.
enum ArenaRewardType : int { ARENA_REWARD_TYPE_COINS, ARENA_REWARD_TYPE_CASH, ARENA_REWARD_TYPE_CROWN };

inline constexpr int kCrownCount = 6;

constexpr bool isCrownId(int crownId) { return crownId >= 1 && crownId <= kCrownCount; }

inline std::string crownFrameName(int crownId) { return "Common/crown_" + std::to_string(crownId) + ".png"; }

// The skeleton's animations loop, each on an instance of its own: rays and sparkles behind a crown, glints over it.
inline constexpr const char* kCrownSkeleton = "res/spine/crown/Crown";
inline constexpr const char* kCrownRays = "Crown_Background_ray";
inline constexpr const char* kCrownSparkles = "Crown_Background_dots";
inline std::string crownGlints(int crownId) { return "Crown_" + std::to_string(crownId); }

/// A measure for each crown.
using CrownTable = std::array<float, kCrownCount>;

/// An id from the service may be no crown's.
constexpr float forCrown(const CrownTable& table, int crownId, float otherwise = 0) {
    return isCrownId(crownId) ? table[crownId - 1] : otherwise;
}

inline constexpr CrownTable _raysScaleFactor{0.8f, 0.9f, 1, 1.2f, 1.2f, 1.2f};

// Points to add to an element's y.
inline constexpr CrownTable _raysDeltaPosY{-95, -75, -70, -25, -1, -10};
inline constexpr CrownTable _raysDeltaPosY3{-75, -55, -50, -25, -1, -10};
inline constexpr CrownTable _crownDeltaPosY{115, 90, 60, 35, 10, 0};
inline constexpr CrownTable _crownDeltaPosY2{35, 20, 0, 25, 10, 0};

}  // namespace Tarlow
