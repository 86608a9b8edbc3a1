#pragma once

#include <string>

#include "engine/base/Value.h"

namespace Tarlow {

/// What is known of a friends' room when it opens.
struct RoomDetails {
    std::string tableId = {};
    std::string privateCode = {};
    int lobbyId = 0;
    /// 1 or 5.
    int rounds = 0;
    /// The owner first. Empty in a room that the player has just created.
    engine::ValueVector players = {};
    /// The owner has started already.
    bool matchmakingStarted = false;
    /// The player has challenged friends to it.
    bool isChallenge = false;

    /// From the "data" of a join's acknowledgement, or of a resumed search.
    static RoomDetails from(const engine::Value& data) {
        return {.tableId = data["tableId"].asString(),
                .privateCode = data["privateCode"].asString(),
                .lobbyId = data["lobbyId"].asInt(),
                .rounds = data["rounds"].asInt(),
                .players = data["players"].asVector(),
                .matchmakingStarted = data["matchmakingStarted"].asBool()};
    }
};

}  // namespace Tarlow
