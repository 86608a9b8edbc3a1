/*
 * Derives the figures of a profile from a player's raw values and returns most of them as finished
 * text. The shares go through percentOf, which guards against a zero total, and both kinds of
 * games won share one helper.
 */
#include "core/data/PlayerRecord.h"

#include "core/GameController.h"
#include "engine/base/Strings.h"

namespace Tarlow {
namespace {

// Positions in the "stats" list, so the order must match the data.
enum StatsEntry { kQuickGames, kClassicGames, kFriendsGames };

/// In whole per cent, rounded towards zero; 0 of nothing.
int percentOf(int part, int whole) { return whole == 0 ? 0 : static_cast<int>(std::int64_t{part} * 100 / whole); }

// Adds the games among friends, which are counted under keys of their own in the third entry. With
// 3 of 8 quick games won and 1 of 2 among friends, the sums are 4 and 10, which gives "4/10
// (40%)".
std::string gamesWon(const PlayerDetailVO& player, StatsEntry entry, const char* friendsWon,
                     const char* friendsPlayed) {
    const Value& stats = player.getVO()[PlayerDetailVO::kStats];
    const int won = stats.at(entry)["win"].asInt() + stats.at(kFriendsGames)[friendsWon].asInt();
    const int played = stats.at(entry)["played"].asInt() + stats.at(kFriendsGames)[friendsPlayed].asInt();
    return formatted("%d/%d (%d%%)", won, played, percentOf(won, played));
}

}  // namespace

int levelPercent(const PlayerDetailVO& player) {
    // Held in 64 bits so that the differences and the multiplication by 100 cannot overflow an
    // int.
    const std::int64_t start = player.getIntValueFor(PlayerDetailVO::kStartXp);
    const std::int64_t earned = player.getIntValueFor(PlayerDetailVO::kXp) - start;
    const std::int64_t span = player.getIntValueFor(PlayerDetailVO::kEndXp) - start;
    // From 1000 to 3000 points, 1500 gives 500 * 100 / 2000 = 25. Points outside the level are
    // clamped to 0 or 100, and a level without a span gives 0.
    return span == 0 ? 0 : static_cast<int>(std::clamp<std::int64_t>(earned * 100 / span, 0, 100));
}

std::string quickGamesWon(const PlayerDetailVO& player) { return gamesWon(player, kQuickGames, "qWin", "qPlayed"); }

std::string classicGamesWon(const PlayerDetailVO& player) { return gamesWon(player, kClassicGames, "cWin", "cPlayed"); }

// 7 bids met in 9 rounds give "77%", as the fraction is cut off.
std::string shareOfBidsMet(const PlayerDetailVO& player) {
    const Value& bids = player.getVO()[PlayerDetailVO::kBidsMet];
    return formatted("%d%%", percentOf(bids["bidsAchieved"].asInt(), bids["totalRoundsPlayed"].asInt()));
}

std::string totalWinnings(const PlayerDetailVO& player) {
    return GameController::getDigitInNumberFormat(player.getIntValueFor(PlayerDetailVO::kTotalWinningCoins));
}

std::string bestWinStreak(const PlayerDetailVO& player) {
    // A negative stored value is shown as 0.
    return std::to_string(std::max(player.getIntValueFor(PlayerDetailVO::kBestWinStreak), 0));
}

}  // namespace Tarlow
