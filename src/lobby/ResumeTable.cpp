/*
 * Turns the service's rejoin data into the right scene: the game itself, a friends' room, or a
 * public table still filling. The player list is stored before a gameplay scene opens.
 */
#include "lobby/ResumeTable.h"

#include "core/screen/Screen.h"
#include "engine/io/Json.h"
#include "friends/room/PWFMatchMaking.h"
#include "lobby/Seating.h"
#include "server/ServerTypes.h"
#include "table/GameplayScene.h"

namespace Tarlow {

ValueMap unfinishedTable() { return {{"tableId", playerText(PlayerDetailVO::kTableId)}}; }

void resumeRunningGame(const ValueMap& data) {
    // Mode and table id are copied first, since forgetUnfinishedGame() takes them out of the
    // profile.
    const int mode = playerNumber(PlayerDetailVO::kMode);
    const std::string tableId = playerText(PlayerDetailVO::kTableId);
    game().playerVO->forgetUnfinishedGame();
    game().setGamePlayers(toJson(data));
    goTo<GameplayScene>(mode, tableId, data["lobbyId"].asInt(), data);
}

bool canResumeMatchMaking(const ValueMap& data) {
    const int mode = data["mode"].asInt();
    return mode == GAME_MODE_QUICK || mode == GAME_MODE_CLASSIC || mode == GAME_MODE_FRIENDS;
}

void resumeMatchMaking(ValueMap data, const std::string& roomId) {
    // Repeats the check for callers that have not made it.
    if (!canResumeMatchMaking(data)) return;
    const int mode = data["mode"].asInt();
    const int lobbyId = data["lobbyId"].asInt();
    if (mode == GAME_MODE_FRIENDS) {
        RoomDetails room = RoomDetails::from(data);
        room.tableId = roomId;
        goTo<PWFMatchMaking>(std::move(room));
        return;
    }
    // Filled up before both uses, so the stored players and the scene's data agree: two players
    // become four seats.
    data["players"] = withEmptySeats(data["players"].asVector());
    game().setGamePlayers(toJson(data));
    goTo<GameplayScene>(mode, data["tableId"].asString(), lobbyId, data);
}

}  // namespace Tarlow
