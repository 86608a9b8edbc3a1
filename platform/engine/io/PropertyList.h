#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace engine {

/// The root of an XML property list; nothing when the text is not one.
std::optional<Value> parsePropertyList(std::string_view text);

/// The root dictionary of a property-list file. One that cannot be read is reported and comes back empty.
ValueMap readPropertyList(const std::string& path);

}  // namespace engine
