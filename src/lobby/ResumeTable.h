#pragma once

#include "engine/base/Value.h"

// The way back to a table, for the main lobby and the reconnect popup. `data` is that of the service's rejoin event.
namespace Tarlow {

/// The payload that names the table of the player's profile.
engine::ValueMap unfinishedTable();

/// Seats the players and opens the table of the player's profile, which then names it no longer.
void resumeRunningGame(const engine::ValueMap& data);

/// Whether a table that is still filling is of a mode that has a screen to wait on.
bool canResumeMatchMaking(const engine::ValueMap& data);
/// Opens the friends' room, which the profile named as `roomId`, or a public table that goes on searching.
void resumeMatchMaking(engine::ValueMap data, const std::string& roomId);

}  // namespace Tarlow
