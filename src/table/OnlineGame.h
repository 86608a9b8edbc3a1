#pragma once

#include <optional>
#include <string>

#include "engine/base/Value.h"

// What the online table and its popups share.
namespace Tarlow {

/// A time of the game's configuration, in seconds.
float configuredSeconds(const char* key, float fallback);
float bidSeconds();

/// An event's object; empty for any other text.
engine::ValueMap readMessage(const std::string& json);

/// The seat that a message names, if it names one of the four.
std::optional<int> seatIn(const engine::Value& number);

/// How analytics name a mode: the prefix and "quick", "classic" or "pwf". Empty for any other mode.
std::string modeName(const std::string& prefix, int gameMode);
/// Reports how a game goes, as in "quick_3_start". The outcome begins with its underscore.
void logModeStatus(int gameMode, int rounds, int lobbyId, const std::string& outcome);

}  // namespace Tarlow
