#pragma once

#include <optional>
#include <string>

#include "engine/base/Value.h"

// What is checked of every message from the service, before any screen sees it.
namespace ZServer {

/// The JSON with each number held to a billion either way, so that any two can be added or subtracted as ints. Any
/// other text comes back as it is.
std::string withBoundedNumbers(const std::string& json);

/// What may replace the saved player: nothing, unless it names one and states their balances and progress.
std::optional<engine::ValueMap> plausibleProfile(const engine::Value& data);

}  // namespace ZServer
