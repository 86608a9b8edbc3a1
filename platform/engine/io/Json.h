#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace engine {

/// Nothing for text that is not strict JSON, or is nested absurdly deep. Integers become ints, unsigned or doubles by
/// their size, other numbers floats; of duplicate keys the first counts.
std::optional<Value> parseJson(std::string_view text);

/// Compact JSON.
std::string toJson(const Value& value);

}  // namespace engine
