#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "framework/Vocabulary.h"

// What the leaderboards' screens share. The medals are in "Leaderboard/leaderboard.plist".
namespace Tarlow {

enum LeaderboardType : int { LEADERBOARD_TYPE_DAILY = 1, LEADERBOARD_TYPE_WEEKLY = 2 };

inline constexpr const char* kLeaderboardSheet = "Leaderboard/leaderboard.plist";
inline constexpr int kPrizePlaces = 5;
inline constexpr float kRowMedalScale = 0.75f;

constexpr LeaderboardType boardOfTab(int tab) { return tab == 0 ? LEADERBOARD_TYPE_DAILY : LEADERBOARD_TYPE_WEEKLY; }
constexpr bool isPrizePlace(int rank) { return rank >= 1 && rank <= kPrizePlaces; }

/// "1st" to "5th"; empty for a rank without a prize.
std::string ordinal(int rank);
/// A rank without a prize gives the first place's.
Sprite* medal(int rank, float scale = kRowMedalScale);

void logLeaderboardEvent(const std::string& value);

}  // namespace Tarlow
