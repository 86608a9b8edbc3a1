#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The standard alphabet, padded, without line breaks.
std::string encodeBase64(std::string_view bytes);
/// Nothing for text that is not in that form. White space around it is ignored.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace engine
