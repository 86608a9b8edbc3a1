/*
 * Composes the list of seats that a table scene starts from and stores it as JSON through
 * setGamePlayers. Both starts, against the computer and alone online, build their seats with the
 * same helpers, so the entries share one set of keys.
 */
#include "lobby/Seating.h"

#include "cards/offline/OfflineGamePlay.h"
#include "engine/io/Json.h"

namespace Tarlow {
namespace {

constexpr std::size_t kSeats = 4;
constexpr const char* kPlaceholderTableId = "1234567890";
constexpr int kOfflineCountry = 2;

// `frame` is a Value because a player's frame comes as text, while the default is a number.
ValueMap seat(const std::string& id, const std::string& name, int country, int image, const Value& frame = 1) {
    return {{"_id", id},
            {"name", name},
            {"country", country},
            {"image", image},
            {"xp", 0},
            {"loginType", 0},
            {"inventorySelectedFrame", frame}};
}

ValueMap seatOf(const PlayerDetailVO& player, const std::string& id, int country) {
    return seat(id, player.getStrValueFor(PlayerDetailVO::kName), country,
                player.getIntValueFor(PlayerDetailVO::kImage),
                player.getStrValueFor(PlayerDetailVO::kInventorySelectedFrame));
}

void seatPlayers(ValueVector players) {
    game().setGamePlayers(toJson(ValueMap{{"tableId", kPlaceholderTableId}, {"players", std::move(players)}}));
}

}  // namespace

void startComputerGame(const PlayerDetailVO& player) {
    // The user gets a fixed id and country here instead of those in the profile.
    ValueMap user = seatOf(player, "5f2cd124b38d2563476f908b", kOfflineCountry);
    user[PlayerDetailVO::kFacebookId] = player.getStrValueFor(PlayerDetailVO::kFacebookId);
    seatPlayers({user, seat("5f2c4e22b38d2563476f9085", "Bot-1", kOfflineCountry, 3),
                 seat("5f2c4e35b38d2563476f9086", "Bot-2", kOfflineCountry, 4),
                 seat("5f2c4e3bb38d2563476f9088", "Bot-3", kOfflineCountry, 5)});
    goTo<OfflineGamePlay>(kEasy, kEasy, kEasy, kEasy);
}

void seatPlayerAlone() {
    const PlayerDetailVO& player = *game().playerVO;
    ValueMap user =
        seatOf(player, player.getStrValueFor(PlayerDetailVO::kId), player.getIntValueFor(PlayerDetailVO::kCountry));
    // Runs after seatOf(), replacing the login type of 0 that seat() puts in and adding coins and
    // level.
    for (const char* key : {PlayerDetailVO::kLoginType, PlayerDetailVO::kCoins, PlayerDetailVO::kLevel})
        user[key] = player.getIntValueFor(key);
    seatPlayers(withEmptySeats({user}));
}

ValueVector withEmptySeats(ValueVector players) {
    // The guard matters because resize() would also cut a longer list. One player gains three
    // copies of the empty seat; four or more stay as they are.
    if (players.size() < kSeats) players.resize(kSeats, seat(kEmptySeatId, "", 0, 0));
    return players;
}

}  // namespace Tarlow
